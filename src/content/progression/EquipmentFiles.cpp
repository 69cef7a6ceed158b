// The rarities, the tokens and the items.

#include "content/files/ValueReaders.h"
#include "content/progression/CatalogueFiles.h"
#include "content/progression/Progression.h"
#include "content/progression/Readers.h"
#include "engine/render/Sprite.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/EquipmentHelper.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/perks/StatPerks.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/visuals/VisualLibraries.h"

#include <algorithm>

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// An item's levels. Every level's price is checked, so this also bounds the time the check takes.
constexpr int MOST_LEVELS = 1000;
/// What an item's stat gains with each level.
constexpr Bounds<int> LEVEL_GAIN{0, 1'000'000};

// Builds the upgrade prices that a category's items have in common. The rarities and the tokens
// have to be read before; if either library is absent, the token stays null or the range of steps
// empty, and reading goes on.
EquipmentUpgradeData ReadUpgradeData(const AssetNode& node, EquipmentType type, const ProgressionAssets& assets)
{
    // Upgrading from level 1 to the last level takes one step fewer than there are levels: with a
    // highest level of 50, the prices are read for steps 1 to 49. The last rarity has the highest
    // cap, so its steps cover those of the others.
    const int lastStep =
        assets.RarityLevels ? assets.RarityLevels->GetMaxLevel(EquipmentHelper::GetLastRarity()) - 1 : 0;
    return {.TokenType = assets.Tokens ? assets.Tokens->GetUpgradeToken(type) : nullptr,
            .UpgradeCost = ReadPriceCurve(node["UpgradeCost"], 1, lastStep),
            .UpgradeTokenCost = ReadPriceCurve(node["UpgradeTokenCost"], 1, lastStep)};
}

// Adds one base stat for each rarity, in the enum's order, and an ability where the file names
// one. A rarity without an ability simply adds nothing to that list.
void ReadRaritySteps(const AssetNode& node, EquipmentDataSo& item)
{
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        const AssetNode stat = node["BaseStat"][EnumName(rarity)];
        const std::vector<AssetNode> terms = stat.Items();
        // The length is tested before the terms are indexed. An entry of any other length is
        // reported and leaves that rarity without a base stat, since terms[1] might not exist.
        if (stat.Check(terms.size() == 2, "[value at level 1, gain per level]")) {
            item.BaseStat.push_back({rarity, terms[0].PositiveFloat(), ReadInt(terms[1], LEVEL_GAIN)});
        }

        const AssetNode ability = node["Abilities"][EnumName(rarity)];
        if (Perk* perk = ability.OptionalReference<Perk>()) {
            // The cast also recognises classes derived from MatchStatPerk, so a new kind of match
            // perk is reported as well.
            ability.Check(!dynamic_cast<MatchStatPerk*>(perk), "no match perk, which only the tower switches on");
            item.Abilities.push_back({perk, rarity});
        }
    }
}

// Fills in what the item's own node holds. The type, the small icon and the upgrade data belong to
// the category, and ReadEquipment sets them on the item returned.
EquipmentDataSo& ReadItem(const std::string& key, const AssetNode& node, const EquipmentLibrary& library)
{
    auto& item = node.Define<EquipmentDataSo>(key);
    item.SubtypeID = node["SubtypeID"].IntIn(1);
    // The item is not in the library yet, so a match can only be another item. Adding it before
    // this check would make it clash with itself.
    node["SubtypeID"].Check(library.GetEquipmentByUid(item.SubtypeID) == nullptr, "an id that no other item has");
    item.Name = node["Name"].Text();
    item.Description = node["Description"].Text();
    item.Icon = node["Icon"].Reference<Sprite>();
    item.StatType = node["Stat"].Enum<StatType>();
    node["Stat"].Check(item.StatType == StatType::Damage || item.StatType == StatType::Health,
                       "Damage or Health, the two that the screens show");
    ReadRaritySteps(node, item);
    return item;
}

} // namespace

// Highest levels may stay equal or rise from one rarity to the next but not fall: after 20, a 15
// is out of bounds while 20 or 30 is fine. This relies on the enum listing the rarities from
// lowest to highest.
void ReadRarities(const AssetNode& root, ProgressionAssets& assets)
{
    assets.RarityLevels = &root.Define<EquipmentRarityLevelLibrary>("RarityLevels");
    assets.RarityColors = &root.Define<RarityColorLibrary>("RarityColors");
    int cap = 1;
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        const AssetNode node = root[EnumName(rarity)];
        const AssetNode level = node["MaxLevel"];
        const int maxLevel = ReadInt(level, {cap, MOST_LEVELS});
        // The next rarity rises from the last level within bounds, so that one wild level is the only one named.
        if (level.IsNumber() && level.Float() <= static_cast<float>(MOST_LEVELS)) {
            // With levels of 20, 5000 and 30, the 5000 is over the limit and leaves the cap at 20,
            // so the 30 is still accepted. Had the cap followed it, each later rarity would be
            // reported too.
            cap = maxLevel;
        }
        assets.RarityLevels->RarityLevelDataList.push_back({rarity, maxLevel});
        assets.RarityColors->RarityColors.push_back(
            {rarity, node["ItemBg"].Reference<Sprite>(), node["MainColor"].Color(), node["CategoryIconColor"].Color()});
    }
}

void ReadTokens(const AssetNode& root, ProgressionAssets& assets)
{
    assets.Tokens = &root.Define<UpgradeTokenLibrary>("Tokens");
    std::vector<UpgradeToken*>& tokens = assets.Tokens->UpgradeTokens;
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        const AssetNode node = root[EnumName(type)];
        auto& token = node.Define<UpgradeToken>(std::string(EnumName(type)));
        token.UsedFor = type;
        token.Name = node["Name"].Text();
        token.Icon = node["Icon"].Reference<Sprite>();
        token.TypeID = node["TypeID"].IntIn(0);
        // Counted before the token joins the list, so the expected number is zero. After the push
        // it would find itself.
        node["TypeID"].Check(std::ranges::count(tokens, token.TypeID, &UpgradeToken::TypeID) == 0,
                             "an id that no other token has");
        tokens.push_back(&token);
    }
}

// Needs the results of ReadRarities and ReadTokens for the prices, and goes through the categories
// in the enum's order, which is also the order of AllEquipment.
void ReadEquipment(const AssetNode& root, ProgressionAssets& assets)
{
    assets.Equipment = &root.Define<EquipmentLibrary>("Equipment");
    assets.CategoryIcons = &root.Define<EquipmentCategoryIconLibrary>("CategoryIcons");
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        const AssetNode category = root[EnumName(type)];
        const EquipmentIconData icons{type, category["BigIcon"].Reference<Sprite>(),
                                      category["SmallIcon"].Reference<Sprite>()};
        assets.CategoryIcons->CategoryIconDataSet.push_back(icons);

        // Read once for each category and copied to its items, so they all share the same token
        // and prices.
        const EquipmentUpgradeData upgradeData = ReadUpgradeData(category, type, assets);
        const auto items = category["Items"].Fields();
        category["Items"].Check(!items.empty(), "at least one item, for the random picks");
        for (const auto& [key, node] : items) {
            EquipmentDataSo& item = ReadItem(key, node, *assets.Equipment);
            item.Type = type;
            item.PictoIcon = icons.SmallIcon;
            item.UpgradeData = upgradeData;
            // Added only once it is complete, and before the next item is read, whose id is
            // checked against those already here, including the ones from earlier categories.
            assets.Equipment->AllEquipment.push_back(&item);
        }
    }
}

} // namespace Content
