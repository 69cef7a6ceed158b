/*
 * Turns a reward entry of a data file into a container, and equips a spawner with the card
 * templates that show such rewards.
 */
#include "content/menu/RewardRecipes.h"

#include "content/files/ValueReaders.h"
#include "content/progression/Cards.h"
#include "engine/assets/AssetNode.h"
#include "game/menus/rewards/RewardViewSpawner.h"
#include "game/progression/equipment/EquipmentDataSo.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// Seconds of mining income.
constexpr Bounds<int> COIN_SECONDS{1, 7 * 24 * 3600};
constexpr Bounds<int> GEMS{1, 100'000};
constexpr Bounds<int> KEYS{1, 1000};

} // namespace

RewardContainer ReadRewardRecipe(const AssetNode& node)
{
    RewardContainer recipe;
    // An amount that is left out becomes 0, which means no such reward. The bounds start at 1, so
    // 0 itself lies outside them.
    recipe.CoinRewardSeconds = ReadInt(node["CoinSeconds"], COIN_SECONDS, 0);
    if (const AssetNode item = node["Item"]; item.Exists()) {
        const bool isFixed = item.Text() != "Random";
        recipe.EquipmentRewardAmount = 1;
        recipe.IsRandomEquipment = isFixed;
        recipe.EquipmentReward = isFixed ? item.Reference<EquipmentDataSo>() : nullptr;
    }
    recipe.GemRewardAmount = ReadInt(node["Gems"], GEMS, 0);
    recipe.KeyRewardAmount = ReadInt(node["Keys"], KEYS, 0);
    recipe.KeyRewardType = node["KeyType"].Enum(CrateTypes::Bronze);

    // A key type alone is not enough: {"KeyType": "Silver"} leaves the four amounts at 0 and fails
    // here.
    node.Check(recipe.CoinRewardSeconds > 0 || recipe.EquipmentRewardAmount > 0 || recipe.GemRewardAmount > 0 ||
                   recipe.KeyRewardAmount > 0,
               "at least one reward");
    return recipe;
}

void GiveRewardCards(RewardViewSpawner& spawner, float cardSize)
{
    // The four templates share one size, so mixed rewards line up. The bubble asks for 70 and
    // enlarges its whole body by 2.4, which shows them at 168.
    spawner.EquipmentVisual = CardTemplate(CardKind::RewardPanel, cardSize);
    spawner.CoinVisual = CardTemplate(CardKind::Coin, cardSize);
    spawner.GemVisual = CardTemplate(CardKind::Gem, cardSize);
    spawner.KeyVisual = CardTemplate(CardKind::Key, cardSize);
}

} // namespace Content
