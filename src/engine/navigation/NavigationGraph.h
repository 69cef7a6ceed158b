#pragma once

#include "engine/navigation/NavigationSettings.h"
#include "engine/navigation/Path.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {

class NavigationMesh;

/// The scene's path finding: the walkable surface of every NavigationSource, less the cutters, plus the links.
/// It loads itself on first use, unless something has loaded it before.
class NavigationGraph final : public Component {
public:
    NavigationSettings Settings;

    NavigationGraph();
    ~NavigationGraph() override;

    /// The enabled graph; empty when there is none.
    static Ref<NavigationGraph> Active();

    /// Loads the graph of the sources as they stand now. Geometry this run of the game has not seen yet is baked first.
    void LoadFromCache();
    /// Empty when the graph is.
    std::optional<Vector3> NearestPoint(Vector3 point);
    Path FindPath(Vector3 start, Vector3 destination);
    /// For the navigation's own classes.
    NavigationMesh& Mesh();

    int Order() const override { return -30; }

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    std::unique_ptr<NavigationMesh> _mesh;
    bool _hasUpdated = false;
};

} // namespace Engine
