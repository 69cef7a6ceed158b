/*
 * Loads the stats for damage, health and gathering speed, together with the item that is collected
 * for each. ReadStat reads what the three have in common and creates the item through ReadItem;
 * the reader of each stat then adds its own part, which is the weapon evolutions, the health
 * multipliers or the tools. The weapons should be loaded before, as the damage stat takes its
 * evolution library from them.
 */
#include "content/battle/stats/BattleStats.h"

#include "content/battle/BattleShared.h"
#include "content/battle/resources/PropParts.h"
#include "content/battle/weapons/Weapons.h"
#include "content/progression/FlyingRewards.h"
#include "content/progression/Readers.h"
#include "content/wiring/Wiring.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/stats/BattleStatSo.h"
#include "game/battle/stats/ItemSo.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"

#include <algorithm>

namespace Content {

using namespace Engine;
using namespace Game;

namespace {

/// The gatherer perk gives a free level.
constexpr int LOWEST_MAX_LEVEL = 2;
constexpr int HIGHEST_MAX_LEVEL = 99;

Static<BattleStatAssets> battleStats;

// The one source of this name: ReadItem creates the target under it and FlyTargetOf looks it up
// again, so the two cannot drift apart.
std::string FlyTargetName(const ItemSo& item) { return Format("{}FlyTarget", EnumName(item.ResourceType)); }

ItemSo& ReadItem(const AssetNode& node, ResourceType type)
{
    auto& item = node.Define<ItemSo>(std::string(EnumName(type)));
    // Set before the flying icon is made, because FlyTargetName builds its name from the type.
    item.ResourceType = type;
    item.ItemName = node["Name"].Text();
    const auto* model = node["Model"].Reference<Model>();
    item.ItemIcon = model ? &model->Icon() : nullptr;
    item.FlyingIcon = FlyingIconTemplate(item.ItemIcon, NewAsset<Torvelin::TransformRef>(FlyTargetName(item)));
    // Runs for each item that is spawned, long after loading. It refers to the defined asset
    // itself, which must therefore stay where it is.
    item.ItemPrefab = Prefab(item.ItemName + " Item", [&item, model](SceneObject& root) {
        root.Add<ItemObject>().ItemData = &item;
        // The trigger is on the root and the model on the child that MakePickUp returns, so the
        // spinning does not turn the collider.
        AddSpinningModel(MakePickUp(root, Layer::ITEM), *model);
    });
    return item;
}

BattleStatSo& ReadStat(const AssetNode& node, ResourceType type)
{
    auto& stat = node.Define<BattleStatSo>(std::string(EnumName(type)));
    stat.Name = node["Name"].Text();
    stat.MaxLevel = node["MaxLevel"].IntIn(LOWEST_MAX_LEVEL, HIGHEST_MAX_LEVEL);
    // Prices belong to the steps between levels: with 10 levels there are 9. This is why the
    // highest level is read first.
    stat.RequiredResources = ReadPriceCurve(node["RequiredResources"], 1, stat.MaxLevel - 1);
    stat.ItemToCollect = &ReadItem(node["Item"], type);
    return stat;
}

/// The entries of a list that is read by level.
std::vector<AssetNode> LevelsOf(const AssetNode& list, const BattleStatSo& stat)
{
    std::vector<AssetNode> levels = list.Items();
    // A longer list passes too, and its extra entries are returned with the rest.
    list.Check(std::ssize(levels) >= stat.MaxLevel, Format("an entry for each of the {} levels", stat.MaxLevel));
    return levels;
}

void ReadDamage(const AssetNode& node)
{
    BattleStatSo& stat = ReadStat(node, ResourceType::Damage);
    battleStats->Damage = &stat;
    stat.EvolutionLibrary = Weapons().Evolutions;
    if (stat.EvolutionLibrary != nullptr) {
        // The weapon with the fewest evolutions sets the limit: if one has 10 and another 8, the
        // stat may have 8 levels at most. Without a library the check is left out.
        const auto isShort = [&](const WeaponEvolutionData& data) { return std::ssize(data.Weapons) < stat.MaxLevel; };
        node["MaxLevel"].Check(std::ranges::none_of(stat.EvolutionLibrary->Evolutions, isShort),
                               "no more levels than every weapon has evolutions");
    }
}

void ReadHealth(const AssetNode& node)
{
    BattleStatSo& stat = ReadStat(node, ResourceType::Health);
    battleStats->Health = &stat;
    stat.UseIconList = true;
    for (const AssetNode& level : LevelsOf(node["Levels"], stat)) {
        // Multiplier and icon are added in pairs, so the same index in both lists means the same
        // level.
        battleStats->HealthMultipliers.push_back(level["Multiplier"].PositiveFloat());
        stat.Icons.push_back(level["Icon"].Reference<Sprite>());
    }
}

void ReadGatherSpeed(const AssetNode& node)
{
    BattleStatSo& stat = ReadStat(node, ResourceType::GatherSpeed);
    battleStats->GatherSpeed = &stat;
    stat.UseIconList = true;
    for (const AssetNode& level : LevelsOf(node["Levels"], stat)) {
        const ToolLevel tool{level["Tool"].Reference<Model>(), level["OnBack"].Reference<Model>(),
                             level["DamagePerHit"].PositiveFloat()};
        battleStats->Tools.push_back(tool);
        // The icon is that of the held model. A missing model still adds an empty entry, which
        // keeps the icons in step with the tools.
        stat.Icons.push_back(tool.Held ? &tool.Held->Icon() : nullptr);
    }
}

} // namespace

const BattleStatAssets& BattleStats() { return *battleStats; }

Torvelin::TransformRef* FlyTargetOf(const BattleStatSo& stat)
{
    // Works only after LoadBattleStats has read the file, since the target is created along with
    // the item.
    return &Assets::Get<Torvelin::TransformRef>(FlyTargetName(*stat.ItemToCollect));
}

void LoadBattleStats(AssetLoader& loader)
{
    loader.ReadFile("data/battle/battle_stats.json", [](const AssetNode& root) {
        ReadDamage(root["Damage"]);
        ReadHealth(root["Health"]);
        ReadGatherSpeed(root["GatherSpeed"]);
    });
}

} // namespace Content
