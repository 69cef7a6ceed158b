/*
 * Joins paving, scattered props, cover and border scenery into two meshes, with models from a skin
 * and positions from a layout. Each builder drives a placer that holds the growing mesh and a
 * random generator with the fixed seed 1, which is what makes results repeatable. Since one
 * sequence of draws serves the whole mesh, adding, dropping or reordering a draw moves whatever is
 * placed after it. The mesh is moved out at the end, so a placer serves for a single build.
 */
#include "content/battle/world/PropMeshes.h"

#include "content/battle/world/ArenaSkin.h"
#include "engine/assets/Wanted.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

#include <algorithm>

using namespace Engine;

namespace Content {

namespace {

const Wanted<Model> PLAZA_PAVING{"models/scenery/common/PlazaPaving.json", "the arenas' paving"};
const Wanted<Model> SPAWN_PAVING{"models/scenery/common/SpawnPaving.json", "the arenas' paving"};

// A skin's density counts clumps, not single props, on this much ground.
constexpr float DENSITY_AREA = 100.0f;
constexpr float SCATTER_MARGIN = 4.0f; ///< Past the edge.
constexpr float CLUMP_RADIUS = 1.1f;
constexpr float TRAIL_CLEARANCE = 0.7f;
constexpr float EDGE_CLEARANCE = 0.6f;
constexpr float SPAWN_PAVING_RADIUS = 1.9f;
constexpr float PLAZA_PAVING_RADIUS = 6.5f;
constexpr float ROW_JITTER = 0.3f;
/// Round props show the camera their fronts, give or take this many degrees.
constexpr float FACING_SPREAD = 50.0f;

/// Joins props into one mesh, with chance of its own.
class PropPlacer {
public:
    RandomGenerator Chance{1};

    void Place(const Model& model, Vector3 position, float yaw, float scale, Color tint = Color::White())
    {
        _mesh.Append(*model.MergedMesh(),
                     Matrix::Compose(position, Quaternion::Euler(0, yaw, 0), Vector3::One() * scale), tint);
    }

    // The integer range leaves out its upper end, so the index stays below the list's size, and
    // the list must not be empty. `scale` holds the least and the greatest scale.
    void PlaceAny(const ModelChoice& models, Vector3 position, float yaw, Vector2 scale = {1, 1})
    {
        const Model& model = *models[Chance.Range(0, static_cast<int>(models.size()))];
        Place(model, position, yaw, Chance.Range(scale.X, scale.Y));
    }

    float AnyYaw() { return Chance.Range(0.0f, FULL_TURN); }
    // A half turn, give or take the spread: 130 to 230 degrees.
    float FacingYaw() { return FULL_TURN / 2 + Chance.Range(-FACING_SPREAD, FACING_SPREAD); }

    Vector3 InCircle(float radius)
    {
        const Vector2 point = Chance.InsideUnitCircle() * radius;
        return {point.X, 0, point.Y};
    }

    Mesh TakeMesh() { return std::move(_mesh); }

private:
    Mesh _mesh;
};

/// Where nothing is scattered.
std::vector<Footprint> BareAreas(const ArenaLayout& layout)
{
    std::vector<Footprint> areas{Footprint::Circle({}, layout.DuelRadius)};
    // The paving is placed at scale 1 whatever the size of the spawn's own area, so its radius is
    // the one kept bare.
    for (const Footprint& spawn : layout.Spawns) {
        areas.push_back(Footprint::Circle(spawn.Center, SPAWN_PAVING_RADIUS));
    }
    for (const Terrace& terrace : layout.Terraces) {
        std::ranges::transform(terrace.Ramps, std::back_inserter(areas), &Ramp::Area);
    }
    std::ranges::transform(layout.Pads, std::back_inserter(areas), &PadSpot::Area);
    std::ranges::transform(layout.Loot, std::back_inserter(areas), &LootSpot::Area);
    return areas;
}

void AddScatter(PropPlacer& placer, const ArenaLayout& layout, const Scatter& scatter)
{
    const std::vector<Footprint> bare = BareAreas(layout);
    const auto isFree = [&](Vector3 point) {
        // Distances are negative inside an area, so this rejects the inside as well as a margin
        // round it.
        const auto covers = [point](const Footprint& area) { return area.DistanceTo(point) < EDGE_CLEARANCE; };
        // With the absolute distance only a band on both sides of the terrace's edge stays bare,
        // and props may still stand on its top.
        const auto endsAt = [point](const Terrace& terrace) {
            return std::abs(terrace.Area.DistanceTo(point)) < EDGE_CLEARANCE;
        };
        return (scatter.IsOnTrails || layout.DistanceToTrail(point) > TRAIL_CLEARANCE) &&
               std::ranges::none_of(bare, covers) && std::ranges::none_of(layout.Terraces, endsAt);
    };

    const float radius = layout.Radius + SCATTER_MARGIN;
    // With a layout radius of 16 the circle's radius is 20 and its area about 1257, so a density
    // of 2 gives 25 clumps.
    for (int clumps = RoundToInt(PI * radius * radius / DENSITY_AREA * scatter.Density); clumps > 0; --clumps) {
        const Vector3 center = placer.InCircle(radius);
        for (int count = placer.Chance.Range(1, scatter.Clump + 1); count > 0; --count) {
            const Vector3 point = center + placer.InCircle(CLUMP_RADIUS);
            // A point that is not free is dropped, not drawn again, so clumps near paving, ramps
            // or loot come out smaller.
            if (isFree(point)) {
                placer.PlaceAny(scatter.Models, layout.OnGround(point), placer.AnyYaw(), scatter.Scale);
            }
        }
    }
}

void AddBorderRow(PropPlacer& placer, const ArenaLayout& layout, const BorderRow& row)
{
    // Counted on the row's inner circle and rounded up, so props there stand no farther apart than
    // `Spacing`, which must be above zero. A radius of 20, 2 beyond and a spacing of 3 give 138.2
    // / 3, so 47 props.
    const int count = CeilToInt(2 * PI * (layout.Radius + row.Beyond.X) / row.Spacing);
    for (int i = 0; i < count; ++i) {
        // Fence pieces keep even steps and turn with the circle. Others stray up to 0.3 of a step
        // either way, which leaves neighbours at least 0.4 of a step apart.
        const float shift = row.IsFence ? 0.0f : placer.Chance.Range(-ROW_JITTER, ROW_JITTER);
        const float angle = FULL_TURN * (static_cast<float>(i) + shift) / static_cast<float>(count);
        const Vector3 position = Polar(angle, layout.Radius + placer.Chance.Range(row.Beyond.X, row.Beyond.Y));
        placer.PlaceAny(row.Models, position, row.IsFence ? angle : placer.FacingYaw(), row.Scale);
    }
}

} // namespace

Mesh BuildScatterMesh(const ArenaLayout& layout, const ArenaSkin& skin)
{
    PropPlacer placer;
    if (layout.DuelRadius > 0) {
        // The model is scaled from its own radius to the duel circle's: a duel radius of 13 gives
        // a scale of 2.
        placer.Place(PLAZA_PAVING.Get(), {}, 0, layout.DuelRadius / PLAZA_PAVING_RADIUS, skin.Paving);
    }
    for (const Footprint& spawn : layout.Spawns) {
        placer.Place(SPAWN_PAVING.Get(), spawn.Center, spawn.Yaw, 1, skin.Paving);
    }
    for (const Scatter& scatter : skin.Scatters) {
        AddScatter(placer, layout, scatter);
    }
    return placer.TakeMesh();
}

Mesh BuildPropMesh(const ArenaLayout& layout, const ArenaSkin& skin)
{
    PropPlacer placer;
    for (const CoverSpot& spot : layout.Cover) {
        // Turning a round cover changes nothing for the fighters, but any other must keep its
        // area's yaw to match the box collider that AddCover makes in World.cpp.
        const float yaw = spot.Area.IsCircle() ? placer.FacingYaw() : spot.Area.Yaw;
        placer.PlaceAny(skin.Cover.at(spot.Kind), spot.Area.Center, yaw);
    }
    for (const BorderRow& row : skin.Border) {
        AddBorderRow(placer, layout, row);
    }
    return placer.TakeMesh();
}

} // namespace Content
