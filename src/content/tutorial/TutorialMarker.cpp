/*
 * Places the tutorial's arrow, ring and chevrons anew at each late update, from the goal that the
 * finder answers and the player's position. The arrow and the ring hang under one object that is
 * moved to the goal and switched on or off as a whole, while the chevrons hang beside it and
 * follow the player. Whether the arrow stands over or in front of the goal is remembered between
 * frames, since the test for it depends on the last answer.
 */
#include "content/tutorial/TutorialMarker.h"

#include "content/battle/BattleShared.h"
#include "engine/assets/Wanted.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiQueries.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Content {

namespace {

const Wanted<Model> MARKER_ARROW{"models/tutorial/MarkerArrow.json", "the tutorial's markers"};
const Wanted<Model> GUIDE_ARROW{"models/tutorial/GuideArrow.json", "the tutorial's markers"};
const Wanted<Model> MARKER_RING{"models/tutorial/MarkerRing.json", "the tutorial's markers"};

constexpr float BOB_HEIGHT = 0.6f;
constexpr float BOB_RATE = 4.0f; ///< Radians a second.
/// Nearer than this, the chevrons would lie on the goal.
constexpr float GUIDE_DISTANCE = 6.5f;
/// From the arrow's tip to its other end.
constexpr float ARROW_LENGTH = 1.7f;
/// How far in front of the goal an arrow that points up stands.
constexpr float BELOW_DISTANCE = 2.2f;
/// Pixels that the arrow's top keeps from the ceiling, and that it must gain before it goes back over the goal.
constexpr float CEILING_GAP = 8.0f;
constexpr float RETURN_GAP = 40.0f;

} // namespace

void TutorialMarker::Add(SceneObject& parent, float arrowHeight, float ringRadius, Finder find, Ref<UiBlock> ceiling)
{
    SceneObject& object = parent.AddChild("Marker");
    auto& marker = object.Add<TutorialMarker>();
    marker._find = std::move(find);
    marker._arrowHeight = arrowHeight;
    marker._ceiling = ceiling;
    marker._atGoal = object.AddChild("Goal");
    marker._arrow = MARKER_ARROW.Get().Instantiate(*marker._atGoal).GetTransform();
    marker._guide = GUIDE_ARROW.Get().Instantiate(object);
    if (ringRadius > 0.0f) {
        MARKER_RING.Get().Instantiate(*marker._atGoal).GetTransform().SetLocalScale(ringRadius);
    }
}

void TutorialMarker::LateUpdate()
{
    const Ref<Transform> goal = Goal();
    const Ref<Transform> player = BattleValues().PlayerTransform->Value();
    const bool isShown = goal && player;
    // Flat, so that a difference in height neither counts as distance nor tilts the chevrons.
    // Without a goal or a player it stays zero, which also hides the chevrons below.
    const Vector3 way = isShown ? (goal->Position() - player->Position()).Flat() : Vector3::Zero();
    _atGoal->SetActive(isShown);
    _guide->SetActive(way.Length() > GUIDE_DISTANCE);
    if (!isShown) {
        return;
    }
    // The absolute value makes it bounce between 0 and 0.6 instead of sinking below its base,
    // about once in 0.8 seconds.
    const float bob = BOB_HEIGHT * std::abs(std::sin(Time::Now() * BOB_RATE));
    _atGoal->GetTransform().SetPosition(goal->Position().Flat());
    const Vector3 over = Vector3::Up() * (_arrowHeight + bob);
    const Ref<Camera> camera = Camera::Main();
    const Vector3 top = goal->Position().Flat() + over + Vector3::Up() * ARROW_LENGTH;
    // Two gaps keep the arrow from flickering between its places as it bobs. With the ceiling at
    // 1000, it leaves the goal's top once it passes 992, and returns only when it would be at 960
    // or lower.
    _isBelow = camera && IsHidden(*camera, top, _isBelow ? RETURN_GAP : CEILING_GAP);
    if (_isBelow) {
        const Vector3 towardsCamera = -camera->GetTransform().Forward().Flat().Normalized();
        // Turned over, the arrow hangs down from its tip, so the tip is raised by the arrow's
        // length to keep the other end off the ground.
        _arrow->SetLocalPosition(towardsCamera * BELOW_DISTANCE + Vector3::Up() * (ARROW_LENGTH + bob));
        _arrow->SetLocalRotation(Quaternion::Euler(180, 0, 0));
    } else {
        _arrow->SetLocalPosition(over);
        _arrow->SetLocalRotation(Quaternion::Identity());
    }
    if (_guide->IsActiveSelf()) {
        // Half the bob, at most 0.3, nudges the chevrons towards the goal and back.
        _guide->GetTransform().SetPosition(player->Position() + way.Normalized() * (bob / 2));
        _guide->GetTransform().SetRotation(Quaternion::LookRotation(way));
    }
}

bool TutorialMarker::IsHidden(const Camera& camera, Vector3 top, float gap) const
{
    // Without a block, or with none of it visible, the top edge of the screen's content is the
    // ceiling; otherwise it is the block's lower edge.
    const Rect hud = _ceiling ? UiQueries::VisibleRect(*_ceiling) : Rect{};
    const float ceiling = hud.IsEmpty() ? ScreenContentRect().Max.Y : hud.Min.Y;
    return camera.WorldToScreenPoint(top).Y > ceiling - gap;
}

} // namespace Content
