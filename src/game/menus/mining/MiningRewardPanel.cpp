/*
 * Turns a span of mined seconds into XP, coins, tokens and keys, and hands them out on a claim.
 * UpdateRewards fills both the views and _rewards, and ClaimRewards pays from that list, so a
 * claim needs an UpdateRewards before it.
 */
#include "game/menus/mining/MiningRewardPanel.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/progression/xp/XpForTime.h"
#include "torvelin/events/GameEvent.h"

#include <cmath>

using namespace Engine;

namespace Game {

namespace {

constexpr float PRO_MINER_FACTOR = 1.5f;
constexpr float SECONDS_PER_HOUR = 3600.0f;
constexpr int SECONDS_PER_KEY = 36000;

int WithPerk(int amount)
{
    // Rounds up, so the perk adds at least one to a positive amount: 1 becomes 2 and 5 becomes 8,
    // while 0 stays 0.
    return MajorPerk::IsOn(MajorPerk::PRO_MINER) ? CeilToInt(static_cast<float>(amount) * PRO_MINER_FACTOR) : amount;
}

int TokensForTime(int seconds)
{
    // Rounding up gives level 10 four tokens an hour (root 3.16). The total is cut down instead:
    // 1000 seconds come to 1.11, so one token, or two once UpdateRewards applies the perk.
    const float perHour = std::ceil(std::sqrt(static_cast<float>(PlayerXpController::Instance()->Level())));
    return TruncateToInt(perHour / SECONDS_PER_HOUR * static_cast<float>(seconds));
}

} // namespace

void MiningRewardPanel::UpdateRewards(int seconds)
{
    _rewards.clear();

    const int xp = WithPerk(XpForTime(seconds));
    XpView->SetActive(xp > 0);
    if (xp > 0) {
        XpText->SetText(Format("{}", xp));
        _rewards.push_back(std::make_shared<XpReward>(xp));
    }

    const auto coins = std::make_shared<CoinTimeReward>(seconds);
    coins->Amount = WithPerk(coins->Amount);
    CoinView->GetObject().SetActive(coins->Amount > 0);
    if (coins->Amount > 0) {
        CoinView->GetVisuals<CoinVisual>().Bind(coins->Amount);
        _rewards.push_back(coins);
    }

    const int tokens = WithPerk(TokensForTime(seconds));
    RandomTokenView->SetActive(tokens > 0);
    RandomTokenText->SetText(Format("{}", tokens));
    for (int i = 0; i < tokens; ++i) {
        _rewards.push_back(std::make_shared<TokenReward>(1));
    }

    // Whole keys, without the perk: 71999 seconds still give one.
    const int keyCount = seconds / SECONDS_PER_KEY;
    KeyView->GetObject().SetActive(keyCount > 0);
    if (keyCount > 0) {
        const auto keys = std::make_shared<KeyReward>(keyCount);
        keys->SetChestType(CrateTypes::Bronze);
        KeyView->GetVisuals<KeyVisual>().Bind(keys->ChestType, keyCount);
        _rewards.push_back(keys);
    }
}

void MiningRewardPanel::ClaimRewards(int times)
{
    // Emptying the member first means a second call pays nothing until UpdateRewards runs again,
    // though it still raises OnClaim.
    for (const auto& reward : std::exchange(_rewards, {})) {
        for (int i = 0; i < times; ++i) {
            StoreRewardHolder::AddReward(reward);
        }
    }
    Require(OnClaim, "mining-claim event").Raise(&GetObject());
}

} // namespace Game
