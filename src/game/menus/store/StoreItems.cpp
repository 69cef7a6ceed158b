/*
 * Turns a purchase into pending rewards. Each OnBuy queues its rewards in StoreRewardHolder first
 * and raises the results-open event after that, so the rewards are already listed when the panel
 * is asked for. Nothing is paid here: the holder keeps the rewards until they are claimed. A crate
 * also publishes itself as the selected crate before the event.
 */
#include "game/menus/store/StoreItems.h"

#include "engine/core/Random.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/xp/XpForTime.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Game {

namespace {

int Draw(AmountRange range) { return Random::Range(range.X, range.Y); }

void QueueRewards(const CrateRewardData& row)
{
    if (row.Coin) {
        StoreRewardHolder::AddReward(std::make_shared<CoinTimeReward>(row.CoinSeconds));
    }
    if (row.Token) {
        StoreRewardHolder::AddReward(std::make_shared<TokenReward>(Draw(row.TokenRange)));
    }
    if (row.Equipment) {
        // The count is drawn once, as the loop starts. A range of 1 to 4 queues one to three
        // separate rewards, and a draw of zero or less queues none.
        for (int left = Draw(row.EquipmentRange); left > 0; --left) {
            StoreRewardHolder::AddReward(std::make_shared<EquipmentReward>(1, row.EquipmentData));
        }
    }
    if (row.Xp) {
        StoreRewardHolder::AddReward(std::make_shared<XpReward>(XpForTime(row.XpSeconds)));
    }
    if (row.Key) {
        const auto keys = std::make_shared<KeyReward>(Draw(row.KeyRange));
        keys->SetChestType(row.KeyType);
        StoreRewardHolder::AddReward(keys);
    }
}

} // namespace

void StoreObjectCore::OpenResults() const { Require(RewardResultsOpen, "results-open event").Raise(this); }

void StoreCrateData::OnBuy()
{
    for (const CrateRewardData& row : ChestRewardsData) {
        QueueRewards(row);
    }
    Require(SelectedCrate, "selected-crate value").SetValue(this);
    OpenResults();
    Require(OnAnyCrateOpen, "crate-open event").Raise(this);
}

void StoreCoinData::OnBuy()
{
    StoreRewardHolder::AddReward(std::make_shared<CoinTimeReward>(Seconds));
    OpenResults();
}

void StoreGemData::OnBuy()
{
    StoreRewardHolder::AddReward(std::make_shared<GemReward>(GemAmount()));
    OpenResults();
}

} // namespace Game
