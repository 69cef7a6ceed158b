/*
 * Each public method builds one sample reward and hands it to Pay, which grants it at once, logs
 * it, and leaves the icons for later, so the balance changes before anything is seen.
 */
#include "game/progression/debug/RewardTester.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/progression/rewards/LootRewardKinds.h"

using namespace Engine;

namespace Game {

namespace {

constexpr int SAMPLE_AMOUNT = 10;
constexpr float ICON_DELAY = 1.0f;
constexpr Vector2 ICON_ORIGIN{0.5f, 0.3f};

} // namespace

void RewardTester::PayCoinReward() { Pay(std::make_shared<CoinReward>(SAMPLE_AMOUNT)); }

void RewardTester::PayEquipmentReward() { Pay(std::make_shared<EquipmentReward>(1)); }

void RewardTester::PayTokenReward() { Pay(std::make_shared<TokenReward>(1)); }

void RewardTester::PayXpReward() { Pay(std::make_shared<XpReward>(SAMPLE_AMOUNT)); }

void RewardTester::Pay(const std::shared_ptr<LootRewardCore>& reward)
{
    reward->Pay(1.0f);
    Log::Info(Format("Paid {0} {1}", reward->Amount, Require(reward->Data(), "reward asset").Name));
    // The callback holds its own shared pointer, because the caller's temporary is gone by the
    // time the delay ends.
    Tweens::DelayedCall(*this, ICON_DELAY, [reward] { reward->PlayUiAnimation(ICON_ORIGIN); });
}

} // namespace Game
