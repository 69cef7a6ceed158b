/*
 * Covers small helpers of the arena: map variants, following, timed removal, scrolling, shader
 * warming, map editing tools and a census of resources. Most tests build a tiny scene, set a
 * component's fields and step the game, while the editing tools are called directly and must
 * finish their work within the call. Timed tests check just before and just after the expected
 * moment, so their durations depend on each other. The census needs gatherable objects and
 * therefore uses a different fixture.
 */
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "game/battle/arena/FollowTransform.h"
#include "game/battle/arena/MapSkins.h"
#include "game/battle/arena/ObjectDespawner.h"
#include "game/battle/arena/RendererHelpers.h"
#include "game/battle/arena/ScrollObjectController.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/support/LootTest.h"
#include "support/EngineTest.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

using ArenaHelpersTest = Testing::EngineTest;

TEST_F(ArenaHelpersTest, ASkinObjectShowsItsMapsVariantAndKeepsItWhenAskedForNone)
{
    SceneObject& object = SceneObject::Create("Skins");
    const SceneObject& first = object.AddChild("First");
    const SceneObject& second = object.AddChild("Second");
    // No map root exists yet, so loading logs an error; taking the message confirms that it was
    // raised.
    object.Add<MapSkinObject>().UpdateOnLoad = true;
    Step();
    EXPECT_TRUE(TakeError("MapRoot not found in parent"));

    auto& root = Make<MapRoot>();
    root.MapNo = 2;
    // The first component has already loaded, so a new one is added to load against the root that
    // now exists.
    auto& skins = object.Add<MapSkinObject>();
    skins.UpdateOnLoad = true;
    Step();
    // Indexes start at 0 while MapNo starts at 1, so index 2 is past the two children. The call
    // must fail before hiding anything, leaving the second child from map 2 shown.
    EXPECT_THROW(skins.ActivateSkin(2), std::out_of_range);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());

    // The object is placed below the root so that ActivateObjectsOfMap reaches it.
    object.GetTransform().SetParent(&root.GetTransform());
    root.MapNo = 1;
    root.ActivateObjectsOfMap();
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(second.IsActiveSelf());
}

TEST_F(ArenaHelpersTest, AFollowerPrefersTheSharedTargetAndTurnsALocalOffsetWithIt)
{
    Transform& shared = SceneObject::Create("Shared").GetTransform();
    shared.SetPosition({5, 0, 0});
    // The quarter turn points the target's forward along X, so the offset of 2 gives 5 + 2 = 7.
    // Following the own target at the origin would not give that place.
    shared.SetRotation(Quaternion::Euler(0, 90, 0));
    auto& follower = Make<FollowTransform>();
    follower.Target = SceneObject::Create("Own").GetTransform();
    follower.TargetRef = &Assets::Add<Torvelin::TransformRef>("Target", shared);
    follower.FollowPosition = follower.UseLocalOffset = true;
    follower.Offset = {0, 0, 2};
    Step();
    EXPECT_TRUE(Testing::Near(follower.GetTransform().Position(), {7, 0, 0}));
    // Only following the position was switched on, so the follower keeps its own rotation.
    EXPECT_TRUE(Testing::Near(follower.GetTransform().Forward(), Vector3::Forward()));
}

TEST_F(ArenaHelpersTest, EachUseOfAPooledObjectGetsItsWholeTime)
{
    const Prefab prefab("Text", [](SceneObject& object) { object.Add<ObjectDespawner>(); });
    SceneObject& object = Pool::Spawn(prefab);
    RunFor(0.6f);
    Pool::Despawn(object);
    // The rest of the test is about reuse, so it stops here unless the pool returns the same
    // object.
    ASSERT_EQ(&Pool::Spawn(prefab), &object);
    // Time left over from the first use would add up to 0.6 + 0.9 = 1.5 seconds and remove the
    // object too early; counted afresh, it goes between 0.9 and 1.1.
    RunFor(0.9f);
    EXPECT_TRUE(Pool::IsSpawned(object));
    RunFor(0.2f);
    EXPECT_FALSE(Pool::IsSpawned(object));
}

TEST_F(ArenaHelpersTest, AScrolledItemShowsWithinItsBandWithBothEnds)
{
    auto& item = Make<ScrollObjectController>();
    item.YBounds = {-2, 3};
    item.VisualsParents = {item.GetObject().AddChild("Visuals")};
    // Heights outside and on the limits alternate, so each step has to switch the visuals and a
    // stuck state cannot pass.
    for (const auto& [height, isShown] : {std::pair{3.1f, false}, {3.0f, true}, {-2.1f, false}, {-2.0f, true}}) {
        item.GetTransform().SetPosition({0, height, 0});
        Step();
        EXPECT_EQ(item.VisualsParents[0]->IsActiveSelf(), isShown) << height;
    }
}

TEST_F(ArenaHelpersTest, TheLavaToolLeavesOnlyBareLavaMeshes)
{
    auto& tool = Make<LavaMapGenerator>();
    tool.ResourceLayer = 5;
    tool.LavaMaterial = &Assets::Add<Material>("Lava");
    SceneObject& rock = tool.GetObject().AddChild("Group").AddChild("Rock");
    rock.Add<BoxCollider>();
    rock.Add<NavigationSource>();
    const auto& renderer = rock.Add<MeshRenderer>();
    // This child is on the resource layer, which marks it for removal from the mesh.
    rock.AddChild("Log").Layer = 5;
    tool.SetLavaObjects();
    // No frame passes before these checks, so components and children must be removed at once, not
    // at the end of a frame.
    EXPECT_EQ(&renderer.SharedMaterial(), tool.LavaMaterial);
    EXPECT_EQ(rock.Components().size(), 1U);
    EXPECT_EQ(rock.GetTransform().ChildCount(), 0);
}

TEST_F(ArenaHelpersTest, ShadersAreWarmedAfterTheDelayOfGameTime)
{
    auto& collection = Assets::Add<ShaderVariantCollection>("Shaders");
    Make<ShaderWarmer>().CollectionsToWarm = {&collection};
    Time::SetScale(0.5f);
    // At half speed 1.8 seconds make 0.9 of game time; the further 0.4 bring it to 1.1, past the
    // delay.
    RunFor(1.8f);
    EXPECT_FALSE(collection.IsWarmedUp());
    RunFor(0.4f);
    EXPECT_TRUE(collection.IsWarmedUp());
}

TEST_F(ArenaHelpersTest, TheChangersReachEveryMeshBelowThemAndNothingElse)
{
    auto& layers = Make<LayerChanger>();
    auto& materials = layers.GetObject().Add<ChildMaterialChanger>();
    Step();
    // The mesh is added after the changers have started, so a list of children collected at the
    // start would miss it.
    SceneObject& group = layers.GetObject().AddChild("Group");
    const auto& below = group.AddChild("Mesh").Add<MeshRenderer>();
    const auto& apart = Make<MeshRenderer>();
    auto& gold = Assets::Add<Material>("Gold");

    materials.ChangeAllMaterials(gold);
    layers.ChangeLayer(7);
    layers.CloseAllRendererShadow();
    EXPECT_EQ(&below.SharedMaterial(), &gold);
    EXPECT_EQ(below.GetObject().Layer, 7);
    EXPECT_FALSE(below.CastsShadows);
    // The group has no mesh of its own, so its layer stays as it was.
    EXPECT_EQ(group.Layer, 0);
    EXPECT_TRUE(apart.CastsShadows);
}

using MapCensusTest = Testing::LootTest;

TEST_F(MapCensusTest, AResourceCountsOnceAsTheFirstKindItsNameHolds)
{
    auto& map = Make<MapRoot>();
    // Log is tried before Gear, and Gear before Elixir: "Gear on a Log" counts as a log, "Elixir
    // Gear" as gear, and "Rock" as none of them.
    for (const char* name : {"Big Log", "Gear on a Log", "Elixir Gear", "Rock"}) {
        SceneObject& resource = AddGatherable({}).GetObject();
        resource.Name = name;
        resource.GetTransform().SetParent(&map.GetTransform());
    }
    // A matching name alone is not enough, because this child is no resource.
    map.GetObject().AddChild("Elixir sign");
    map.AnalyzeResources();
    for (const char* line : {"Log Count: 2", "Gear Count: 1", "Elixir Count: 0"}) {
        EXPECT_TRUE(TakeLog(LogLevel::Info, line)) << line;
    }
}

} // namespace

} // namespace Game
