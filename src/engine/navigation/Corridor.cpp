/*
 * Walks an agent along a string of Detour polygons. StandAt or Follow sets up the corridor and
 * notes a graph version; from then on MoveTo shifts the place and NextCorner tells where to head.
 * Polygon ids mean something only on the version they were made for, so IsOn has to be asked
 * before the calls that take a mesh.
 */
#include "engine/navigation/Corridor.h"

#include "engine/navigation/Detour.inl"

#include <DetourPathCorridor.h>

namespace Engine {

namespace {

constexpr float LOOK_INTERVAL = 0.75f; ///< Walked between two looks for a short cut.
constexpr int CORNERS_AHEAD = 4;       ///< With the place it stands on, which Detour counts and then drops.

} // namespace

struct Corridor::Polygons : dtPathCorridor {};

Corridor::Corridor() : _polygons(std::make_unique<Polygons>()) { _polygons->init(MAX_PATH_POLYGONS * 2); }

Corridor::~Corridor() = default;

void Corridor::StandAt(const NavigationMesh& mesh, const GraphPoint& place)
{
    _polygons->reset(place.Polygon, &place.Position.X);
    _graphVersion = mesh.Version();
}

void Corridor::Follow(const Path& path)
{
    // reset gives the place to stand on and a corridor of one polygon. setCorridor then adds the
    // target and the other polygons but leaves the place alone, so both are needed, in this order.
    _polygons->reset(path.Polygons.front(), &path.Points.front().X);
    _polygons->setCorridor(&path.StretchEnd.X, path.Polygons.data(), static_cast<int>(path.Polygons.size()));
    // The path's own version, not the mesh's: a path planned before a rebuild then fails IsOn.
    _graphVersion = path.GraphVersion;
    _lastLookFrom.reset();
}

Vector3 Corridor::Position() const
{
    const float* position = _polygons->getPos();
    return {position[0], position[1], position[2]};
}

void Corridor::MoveTo(const NavigationMesh& mesh, Vector3 position)
{
    _polygons->movePosition(&position.X, &mesh.Native().Query, &mesh.Native().Filter);
}

Corridor::Corner Corridor::NextCorner(const NavigationMesh& mesh)
{
    std::array<Vector3, CORNERS_AHEAD> corners;
    int count = FindCorners(mesh, corners);
    if (count > 1 && (!_lastLookFrom || Distance(*_lastLookFrom, Position()) > LOOK_INTERVAL)) {
        _lastLookFrom = Position();
        const float range = (corners[1] - Position()).Flat().Length();
        _polygons->optimizePathVisibility(&corners[1].X, range, &mesh.Native().Query, &mesh.Native().Filter);
        // The corridor may have changed, so the corners found before no longer hold.
        count = FindCorners(mesh, corners);
    }
    return {count > 0 ? corners.front() : Position(), count <= 1};
}

float Corridor::Length(const NavigationMesh& mesh) const
{
    std::array<Vector3, MAX_PATH_CORNERS> corners;
    float length = 0.0f;
    Vector3 last = Position();
    for (const Vector3 corner : std::span(corners).first(FindCorners(mesh, corners))) {
        length += (corner - last).Flat().Length();
        last = corner;
    }
    return length;
}

// Takes at most MAX_PATH_CORNERS corners, which is all that the two buffers have room for.
int Corridor::FindCorners(const NavigationMesh& mesh, std::span<Vector3> corners) const
{
    unsigned char flags[MAX_PATH_CORNERS];
    PolygonId ids[MAX_PATH_CORNERS];
    return _polygons->findCorners(&corners.front().X, flags, ids, static_cast<int>(corners.size()),
                                  &mesh.Native().Query, &mesh.Native().Filter);
}

} // namespace Engine
