/*
 * Puts together a map's root object: colliders for ground, cover and edge, then jump pads,
 * navigation, light and the scenery of every skin, one of which is activated. The colliders are
 * worked out from the layout separately from the visible meshes, so a change of shape has to be
 * made on both sides. Maps count from 1 and skins from 0, hence the `mapNo - 1` here. Loot is
 * added by a call of its own, to the root that AddWorld returns.
 */
#include "content/battle/world/World.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/loot/Loot.h"
#include "content/battle/resources/Resources.h"
#include "content/battle/scene/Arenas.h"
#include "content/battle/world/ArenaSkin.h"
#include "content/battle/world/SkinScenery.h"
#include "content/wiring/Wiring.h"
#include "engine/assets/Wanted.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Model.h"
#include "game/battle/arena/MapSkins.h"
#include "game/battle/movement/GraphLoader.h"
#include "game/battle/movement/JumpPads.h"
#include "torvelin/levels/SkyboxColorController.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

const Wanted<Model> JUMP_PAD{"models/scenery/common/JumpPad.json", "the arenas' jump pads"};

constexpr float FLOOR_THICKNESS = 2.0f;
constexpr float COVER_HEIGHT = 2.0f;
constexpr int EDGE_SIDES = 48;
constexpr float EDGE_HEIGHT = 12.0f;
constexpr float EDGE_THICKNESS = 3.0f;
constexpr float PAD_TRIGGER_RADIUS = 0.6f;
constexpr float LOOT_YAW_SPREAD = 30.0f;

// From the battle camera, which is about 50 units off.
constexpr float SHADOW_DISTANCE = 80.0f;
constexpr float FOG_START = 58.0f;
constexpr float FOG_END = 190.0f;

// The child takes the area's centre and rotation, so colliders added to it are given in the area's
// own axes.
SceneObject& AddAt(SceneObject& parent, std::string name, const Footprint& area)
{
    SceneObject& object = parent.AddChild(std::move(name), area.Center);
    object.GetTransform().SetLocalRotation(area.Rotation());
    return object;
}

SceneObject& AddSolids(SceneObject& world, std::string name, int layer)
{
    SceneObject& solids = world.AddChild(std::move(name));
    solids.Layer = layer;
    // Cover and edge are navigation sources too, but only the ground can be walked on.
    solids.Add<NavigationSource>().IsWalkable = layer == Layer::GROUND;
    return solids;
}

/// The solid that reaches from these points down to the floor.
template <class Points>
void AddMound(SceneObject& object, const Points& top)
{
    std::vector<Vector3> points;
    for (const Vector3 point : top) {
        // Each point gets a twin one unit below the floor: (3, 2, 5) adds (3, -1, 5). That gives
        // depth to a ramp's low end, whose own points lie at floor level.
        points.insert(points.end(), {point, point.Flat() + Vector3::Down()});
    }
    auto& collider = object.Add<MeshCollider>();
    // A convex solid fills in any inward bend, so the outline should have none.
    collider.SetConvex(true);
    collider.SetMesh(std::move(points));
}

void AddGround(SceneObject& world, const ArenaLayout& layout)
{
    SceneObject& ground = AddSolids(world, "Ground", Layer::GROUND);
    const float side = 2 * (layout.Radius + EDGE_THICKNESS);
    // Sunk by half its thickness, so that its upper face lies at height 0. A layout radius of 20
    // gives a square 46 wide, which reaches under the edge's walls.
    ground.Add<BoxCollider>(Vector3(side, FLOOR_THICKNESS, side), Vector3::Down() * (FLOOR_THICKNESS / 2));
    for (const Terrace& terrace : layout.Terraces) {
        AddMound(ground.AddChild("Terrace"), terrace.Outline(0, terrace.Height));
        for (const Ramp& ramp : terrace.Ramps) {
            AddMound(ground.AddChild("Ramp"), ramp.Corners());
        }
    }
}

void AddCover(SceneObject& world, const ArenaLayout& layout)
{
    SceneObject& cover = AddSolids(world, "Cover", Layer::COVER);
    const Vector3 center = Vector3::Up() * (COVER_HEIGHT / 2);
    for (const auto& [kind, area] : layout.Cover) {
        SceneObject& object = AddAt(cover, std::string(EnumName(kind)), area);
        // A rounding of 0.5 gives a capsule 3 high round a centre at 1, so it spans -0.5 to 2.5
        // and is straight from 0 to 2.
        if (area.IsCircle()) {
            // Its round ends lie above and below the fighters, who meet a straight side.
            object.Add<CapsuleCollider>(area.Rounding, COVER_HEIGHT + 2 * area.Rounding, center);
        } else {
            object.Add<BoxCollider>(Vector3(2 * area.HalfSize.X, COVER_HEIGHT, 2 * area.HalfSize.Y), center);
        }
    }
}

void AddEdge(SceneObject& world, const ArenaLayout& layout)
{
    SceneObject& edge = AddSolids(world, "Edge", Layer::EDGE);
    // Measured on a circle beyond the walls' outer faces, so that neighbours overlap and leave no
    // gap at the corners. For a radius of 20 each side is 3.4 long, where the outer faces need
    // about 3.0.
    const float length = 2 * PI * (layout.Radius + 2 * EDGE_THICKNESS) / EDGE_SIDES;
    for (int side = 0; side < EDGE_SIDES; ++side) {
        const float yaw = FULL_TURN * static_cast<float>(side) / EDGE_SIDES;
        // Half a thickness out, so that the middle of each inner face touches the layout's radius.
        const Footprint area{Polar(yaw, layout.Radius + EDGE_THICKNESS / 2), yaw, {}};
        // Centred on the floor, so it reaches EDGE_HEIGHT above it and as far below.
        AddAt(edge, "Side", area).Add<BoxCollider>(Vector3(length, 2 * EDGE_HEIGHT, EDGE_THICKNESS));
    }
}

void AddJumpPad(SceneObject& world, const PadSpot& spot)
{
    SceneObject& object = AddAt(world, "JumpPad", spot.Area);
    SceneObject& model = JUMP_PAD.Get().Instantiate(object);
    Transform& landing = object.AddChild("Landing").GetTransform();
    // Set as a world position after parenting, because the pad itself is moved and turned.
    landing.SetPosition(spot.Landing);
    object.Layer = Layer::DETECTOR;
    // Raised by its own radius, so the trigger rests on the pad and reaches from 0 to 1.2 above
    // it.
    object.Add<SphereCollider>(PAD_TRIGGER_RADIUS, Vector3::Up() * PAD_TRIGGER_RADIUS).SetTrigger(true);

    auto& pad = object.Add<JumpPad>();
    pad.JumpPower = spot.JumpHeight;
    pad.LandingPoint = landing;
    pad.Spring = model.RequireChild("Spring").GetTransform();
    pad.JumpSfxPlayer = AddWorldSfx(object, SoundEffects::JumpPad);

    // The bots' link shares the pad's landing point and spring, so both describe the same jump.
    auto& link = object.Add<AIJumpPad>();
    link.LandingPoint = landing;
    link.Spring = pad.Spring;
    link.CostFactor = Arenas().PadCostFactor;
}

void AddLight(SceneObject& world, int mapNo)
{
    SceneLighting& lighting = SceneLighting::Current();
    // Copies the skin's whole lighting, so the shadow and fog distances must be set after it or
    // they would be overwritten.
    lighting = Arenas().Skins.at(mapNo - 1)->Lighting;
    lighting.ShadowDistance = SHADOW_DISTANCE;
    lighting.FogStart = FOG_START;
    lighting.FogEnd = FOG_END;

    auto& sky = world.Add<SkyboxColorController>();
    sky.CurrentLevelRef = BattleValues().MapNo;
    sky.CurrentLevelRef->SetValue(mapNo);
    // Added in the order of the skins: entry 0 holds the sky and fog colour of map 1, entry 1
    // those of map 2.
    for (const ArenaSkin* skin : Arenas().Skins) {
        sky.SkyboxDetails.push_back({skin->Lighting.SkyMaterial, skin->Lighting.FogColor});
    }
}

void AddNavigation(SceneObject& world)
{
    auto& loader = world.Add<GraphLoader>();
    loader.Path = world.Add<NavigationGraph>();
    // The graph is loaded when the scene starts, not now, while AddWorld is still adding to the
    // map.
    OnMoment(world, ExecutionTime::Started).Connect(loader, &GraphLoader::LoadFromCache);
}

const Prefab& TemplateOf(LootKind kind)
{
    switch (kind) {
    case LootKind::Log:
        return Resources().Log;
    case LootKind::Gear:
        return Resources().Gear;
    case LootKind::Elixir:
        return Resources().Elixir;
    case LootKind::Chest:
        return Loot().Chest;
    case LootKind::HealthPack:
        return Loot().HealthPack;
    case LootKind::Coins:
        return Loot().Coins;
    // Any kind without a case of its own ends up here, so a new one would silently turn into
    // tokens.
    default:
        return Loot().Tokens;
    }
}

} // namespace

SceneObject& AddWorld(const ArenaLayout& layout, int mapNo)
{
    SceneObject& world = SceneObject::Create("Map");
    AddGround(world, layout);
    AddCover(world, layout);
    AddEdge(world, layout);
    for (const PadSpot& pad : layout.Pads) {
        AddJumpPad(world, pad);
    }
    AddNavigation(world);
    AddLight(world, mapNo);

    SceneObject& skins = world.AddChild("Skins");
    // Every skin gets its objects, which is affordable because meshes wait until they are asked
    // for. They are added in list order, the same order that the index for ActivateSkin counts in.
    for (const ArenaSkin* skin : Arenas().Skins) {
        AddSkinScenery(skins, layout, *skin);
    }
    world.Add<MapRoot>().MapNo = mapNo;
    // Comes after the loop, so that the skins are there to choose from.
    skins.Add<MapSkinObject>().ActivateSkin(mapNo - 1);
    return world;
}

void AddLoot(SceneObject& world, const ArenaLayout& layout)
{
    SceneObject& loot = world.AddChild("Loot");
    RandomGenerator chance;
    for (const LootSpot& spot : layout.Loot) {
        // Its front to the camera, and no two neighbours quite alike.
        const Quaternion facing = Quaternion::Euler(0, 180 + chance.Range(-LOOT_YAW_SPREAD, LOOT_YAW_SPREAD), 0);
        TemplateOf(spot.Kind).Instantiate(spot.Area.Center, facing, &loot.GetTransform());
    }
    OnMoment(loot, ExecutionTime::Started).Connect(loot, PrewarmPickUps);
}

} // namespace Content
