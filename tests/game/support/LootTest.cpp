/*
 * Builds the pick-up templates once in the constructor, then hands them to the helpers that place
 * spawners and gatherable objects. A pick-up is a trigger on a layer of its own, which is set to
 * collide with fighters alone. The helpers reuse the stats that the base fixture has already made,
 * so the item a gatherable object spawns and the count that ItemsOf reads both go back to the same
 * ItemToCollect asset.
 */
#include "game/support/LootTest.h"
#include "engine/effects/FloatingNumber.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "torvelin/hud/FloatingTextSpawner.h"
#include "torvelin/materials/MaterialFx.h"

namespace Testing {

using namespace Engine;

using namespace Game;

namespace {

template <class Kind>
Kind& MakePickUp(SceneObject& root, int layer)
{
    root.Layer = layer;
    root.Add<SphereCollider>().SetTrigger(true);
    return root.Add<Kind>();
}

} // namespace

LootTest::LootTest()
{
    Physics::SetCollisionMask(PICK_UP, LayerMask::Of(FIGHTER));
    for (BattleStatSo* stat : {DamageStat, HealthStat, GatherStat}) {
        // The increment of 0 keeps the price flat from level to level. The fraction is dropped
        // when the cost is taken, so 5.9 counts as 5 and not as 6.
        stat->RequiredResources = LinearCurve(5.9f, 0);
        // The builder is stored in the template and outlives this pass of the loop, so it holds
        // its own copy of the stat pointer.
        stat->ItemToCollect->ItemPrefab = Prefab("Item", [stat](SceneObject& root) {
            MakePickUp<ItemObject>(root, PICK_UP).ItemData = stat->ItemToCollect;
        });
    }
    auto& colors = Assets::Add<RarityColorLibrary>("Colors");
    colors.RarityColors.emplace_back();
    const auto& glow = Assets::Add<ParticleEffect>("Glow");
    _number = Prefab("Number", [](SceneObject& root) { root.Add<FloatingNumber>(); });
    _coin = Prefab("Coin", [](SceneObject& root) { MakePickUp<CoinRewardObject>(root, PICK_UP); });
    _token = Prefab("Token", [](SceneObject& root) { MakePickUp<TokenRewardObject>(root, PICK_UP); });
    // The captured references bind to the colour library and the glow effect, which are assets and
    // not locals, so the stored builder needs those two assets to stay loaded.
    _equipment = Prefab("Equipment", [&](SceneObject& root) {
        auto& card = MakePickUp<EquipmentRewardObject>(root, PICK_UP);
        card.ColorLibrary = &colors;
        card.BorderColorFx = card.BackgroundColorFx = root.Add<Torvelin::MaterialFx>();
        // Going over the addresses of the four fields gives each its own particle system on its
        // own child, while all of them share one effect asset.
        for (auto* fx : {&card.CommonFx, &card.UncommonFx, &card.RareFx, &card.EpicFx}) {
            *fx = root.AddChild("Fx").Add<ParticleSystem>();
            (*fx)->Effect = &glow;
        }
    });
}

ResourceObject& LootTest::AddGatherable(Vector3 position)
{
    const auto build = [&](SceneObject& root) {
        root.Layer = RESOURCE;
        root.GetTransform().SetPosition(position);
        root.Add<BoxCollider>(Vector3(1, 2, 1), Vector3::Up());
        auto& spawner = root.Add<ItemSpawner>();
        spawner.ItemToSpawn = DamageStat->ItemToCollect;
        // The inverted mask ignores every layer except the ground.
        spawner.IgnoreLayer = ~LayerMask::Of(GROUND);

        auto& resource = root.Add<ResourceObject>();
        resource.EffectedStat = DamageStat;
        resource.TotalCount = 10;
        SceneObject& stages = root.AddChild("Stages");
        // Stage1 hangs under Stage0, not beside it, so the root has two direct children but three
        // descendants. A search that stopped at direct children would miss a stage.
        stages.AddChild("Stage0").AddChild("Stage1");
        stages.AddChild("Stage2");
        resource.CollectiblesRoot = stages.GetTransform();
        resource.ModelRoot = root.AddChild("Model").GetTransform();
        resource.FullModel = root.AddChild("Full");
        resource.DamagedModel = root.AddChild("Damaged");
        resource.CountCanvas = root.AddChild("Count");
        resource.ResourceIcon = resource.CountCanvas->AddChild("Icon").Add<UiBlock2D>();
        resource.RemainingCountText = resource.CountCanvas->AddChild("Text").Add<TextBlock>();
        resource.NavmeshCutter = root.AddChild("Cutter");
        resource.MaxWarningText = root.AddChild("Warning").GetTransform();
        // At zero scale the warning takes up no space until something scales it up.
        resource.MaxWarningText->SetLocalScale(0.0f);
        resource.DamageTextSpawner = root.Add<Torvelin::FloatingTextSpawner>();
        resource.DamageTextSpawner->Prefab = _number;
    };
    return *Build("Gatherable", build).GetComponent<ResourceObject>();
}

RewardSpawner& LootTest::AddSpawnerTo(SceneObject& object) const
{
    auto& spawner = object.Add<RewardSpawner>();
    spawner.CoinRewardPrefab = _coin;
    spawner.TokenRewardPrefab = _token;
    spawner.EquipmentRewardPrefab = _equipment;
    spawner.IgnoreLayer = ~LayerMask::Of(GROUND);
    return spawner;
}

int LootTest::ItemsOf(const ActorHealth& fighter, const BattleStatSo* stat)
{
    return fighter.BattleStats->Inventory->GetAmount(stat->ItemToCollect);
}

// Writes the flag straight into the save store and tells no running component about it.
void LootTest::GivePerk(std::string_view saveKey) { SaveStore::Save(saveKey, true); }

} // namespace Testing
