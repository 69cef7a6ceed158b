/*
 * Ties the scene to the navigation mesh: it gathers the colliders to bake, passes cutters on as
 * cuts and answers path queries. The mesh is made on first use through Mesh, whether by a query or
 * by Update. From then on Update applies the cutters queued in the registry and rebuilds a few
 * tiles a frame.
 */
#include "engine/navigation/NavigationGraph.h"

#include "engine/navigation/NavigationMarkers.h"
#include "engine/navigation/NavigationRegistry.h"
#include "engine/navigation/PathPlanner.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {

constexpr int TILES_A_FRAME = 1;

std::vector<SourceGeometry> CollectSources()
{
    std::vector<SourceGeometry> geometry;
    for (const Ref<NavigationSource>& source : SceneObject::FindAll<NavigationSource>()) {
        for (const Ref<Collider>& collider : source->GetComponentsInChildren<Collider>()) {
            // Where sources are nested, a collider is found from several of them, but only the one
            // it names as its parent takes it.
            const bool isItsOwn = collider->GetComponentInParent<NavigationSource>() == source;
            if (isItsOwn && source->IsEnabled() && collider->IsEnabled() && !collider->IsTrigger()) {
                geometry.push_back({collider->Triangles(), collider->IsConvex(), source->IsWalkable});
            }
        }
    }
    return geometry;
}

} // namespace

NavigationGraph::NavigationGraph() = default;

// Defined here because the header only declares NavigationMesh, and unique_ptr needs the whole
// type to delete it.
NavigationGraph::~NavigationGraph() = default;

Ref<NavigationGraph> NavigationGraph::Active()
{
    const std::vector<NavigationGraph*>& graphs = NavigationRegistry::Instance().Graphs;
    // The graph enabled last wins; when it is disabled, the one before it takes over again.
    return graphs.empty() ? nullptr : graphs.back();
}

void NavigationGraph::LoadFromCache()
{
    // Should the bake fail, the graph stays empty instead of failing again on every frame.
    _mesh = std::make_unique<NavigationMesh>(std::make_shared<BakedGround>());
    _mesh = std::make_unique<NavigationMesh>(BakedGround::Of(Settings, CollectSources()));
    // Cuts go in before the build, so each tile is built once, already carved.
    for (const NavigationCutter* cutter : NavigationRegistry::Instance().Cutters) {
        _mesh->SetCut(cutter->GetHandle(), Cut::Of(*cutter, Settings));
    }
    _mesh->BuildTiles(MAX_INT);
}

std::optional<Vector3> NavigationGraph::NearestPoint(Vector3 point)
{
    const std::optional<GraphPoint> place = Mesh().Nearest(point);
    // Mesh() above has made sure that _mesh exists.
    return place ? std::optional(_mesh->OnGround(place->Position)) : std::nullopt;
}

Path NavigationGraph::FindPath(Vector3 start, Vector3 destination) { return PlanPath(Mesh(), start, destination); }

NavigationMesh& NavigationGraph::Mesh()
{
    if (!_mesh) {
        LoadFromCache();
    }
    return *_mesh;
}

void NavigationGraph::Enabled()
{
    NavigationRegistry& registry = NavigationRegistry::Instance();
    registry.Graphs.push_back(this);
    // Changes went unrecorded while no graph was enabled, so every cutter counts as changed.
    registry.ChangedCutters.assign(registry.Cutters.begin(), registry.Cutters.end());
}

void NavigationGraph::Disabled()
{
    std::erase(NavigationRegistry::Instance().Graphs, this);
    _mesh.reset();
}

void NavigationGraph::Update()
{
    NavigationMesh& mesh = Mesh();
    std::vector<Ref<NavigationCutter>>& changed = NavigationRegistry::Instance().ChangedCutters;
    for (const Ref<NavigationCutter>& cutter : changed) {
        const bool isCutting = cutter && cutter->IsActiveAndEnabled();
        // A cutter that is gone or disabled gives no cut, and its handle still finds the old one
        // to remove.
        mesh.SetCut(cutter.GetHandle(), isCutting ? std::optional(Cut::Of(*cutter, mesh.Settings())) : std::nullopt);
    }
    changed.clear();
    // The first frame may take its time: the graph may have been loaded before the scene's cutters woke.
    mesh.BuildTiles(std::exchange(_hasUpdated, true) ? TILES_A_FRAME : MAX_INT);
}

} // namespace Engine
