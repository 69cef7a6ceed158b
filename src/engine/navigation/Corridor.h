#pragma once

#include "engine/navigation/NavigationMesh.h"

namespace Engine {

/// An agent's place on the graph, and the polygons that still lie between it and the end of its stretch.
class Corridor {
public:
    /// The next turn of the way.
    struct Corner {
        Vector3 Position;
        bool IsLast = true;
    };

    Corridor();
    ~Corridor();

    /// Whether its polygons are still those of the mesh. Nothing else may be asked of it when they are not.
    bool IsOn(const NavigationMesh& mesh) const { return _graphVersion == mesh.Version(); }
    void StandAt(const NavigationMesh& mesh, const GraphPoint& place);
    /// Stands at the start of a path that has not failed.
    void Follow(const Path& path);

    Vector3 Position() const;
    /// Goes as near to `position` as the walls allow.
    void MoveTo(const NavigationMesh& mesh, Vector3 position);
    /// Also takes a short cut when one has come into view.
    Corner NextCorner(const NavigationMesh& mesh);
    float Length(const NavigationMesh& mesh) const;

private:
    struct Polygons;

    int FindCorners(const NavigationMesh& mesh, std::span<Vector3> corners) const;

    std::unique_ptr<Polygons> _polygons;
    std::uint64_t _graphVersion = 0;
    std::optional<Vector3> _lastLookFrom; ///< Where it last looked for a short cut.
};

} // namespace Engine
