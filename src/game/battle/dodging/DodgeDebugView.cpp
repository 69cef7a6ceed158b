/*
 * Outlines the controller's zones, the fighter and its safe position anew in each LateUpdate,
 * using a pool of line renderers. Every shape takes one line through BeginLine, which counts it in
 * _usedLines, and the lines left over are switched off at the end. The pool grows on demand and
 * does not shrink.
 */
#include "game/battle/dodging/DodgeDebugView.h"

#include "engine/render/LineRenderer.h"
#include "game/battle/dodging/DodgeController.h"

#include <array>

namespace Game {

using namespace Engine;

namespace {

constexpr Color ZONE_COLOR{1, 1, 0, 1};
constexpr Color DANGER_COLOR{1, 0, 0, 1};
constexpr Color SAFE_COLOR{0, 1, 0, 1};
constexpr Color ESCAPE_COLOR{0, 0.5f, 1, 1};
constexpr int CIRCLE_STEP_DEGREES = 15;
// Corners at the box's mid-height, in units of its half extents. The first is repeated to close
// the outline.
constexpr std::array<Vector3, 5> BOX_OUTLINE{{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}};

} // namespace

void DodgeDebugView::Created() { _controller = GetComponent<DodgeController>(); }

void DodgeDebugView::LateUpdate()
{
    // Hands the whole pool out again; without this the pool would grow by every shape of every
    // frame.
    _usedLines = 0;
    const DodgeController& controller = *_controller;
    for (const auto& zone : controller.Zones()) {
        if (const auto* box = dynamic_cast<const BoxInfo*>(zone.get())) {
            DrawBox(*box, ZONE_COLOR);
        } else if (const auto* sphere = dynamic_cast<const SphereInfo*>(zone.get())) {
            DrawCircle(sphere->Center, sphere->Radius, ZONE_COLOR);
        }
    }
    DrawCircle(GetTransform().Position(), controller.ActorRadius, controller.IsInDanger() ? DANGER_COLOR : SAFE_COLOR);
    DrawCircle(controller.GetSafePosition(), controller.ActorRadius / 2.0f, ESCAPE_COLOR);

    for (std::size_t i = 0; i < _lines.size(); ++i) {
        _lines[i]->SetEnabled(i < _usedLines);
    }
}

void DodgeDebugView::DrawBox(const BoxInfo& box, Color color)
{
    std::vector<Vector3>& points = BeginLine(color);
    for (const Vector3 corner : BOX_OUTLINE) {
        // Scaled before it is turned, so that the half extents run along the box's own axes.
        points.push_back(box.Center + box.Rotation * Scale(corner, box.HalfExtents));
    }
}

void DodgeDebugView::DrawCircle(Vector3 center, float radius, Color color)
{
    std::vector<Vector3>& points = BeginLine(color);
    // Takes in both 0 and 360 so that the circle closes: 25 points for 24 sides.
    for (int angle = 0; angle <= 360; angle += CIRCLE_STEP_DEGREES) {
        points.push_back(center + Quaternion::Euler(0, static_cast<float>(angle), 0) * Vector3::Forward() * radius);
    }
}

// The reference leads into the renderer's own Positions, so whatever the caller adds becomes part
// of the line.
std::vector<Vector3>& DodgeDebugView::BeginLine(Color color)
{
    if (_usedLines == _lines.size()) {
        _lines.emplace_back(GetObject().AddChild("DebugLine").Add<LineRenderer>());
    }
    LineRenderer& line = *_lines[_usedLines++];
    line.StartColor = color;
    line.EndColor = color;
    line.Positions.clear();
    return line.Positions;
}

} // namespace Game
