/*
 * Gathers a battle's XP in one XpReward object and pays it out. Created makes that object, so it
 * has to run before SetActive(true), which lists it, and before a gain is collected. Update feeds
 * it by the minute and KillConfirmed by the kill, both through Collect. The multiplier is noted
 * along the way, so that PayReward has one even when the player's stats are gone.
 */
#include "game/progression/xp/BattleXpController.h"

#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/health/HealthCore.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float SECONDS_PER_MINUTE = 60.0f;
constexpr int XP_AFTER_PAYING = 10;

} // namespace

void BattleXpController::SetActive(bool isActive)
{
    _isActivated = isActive;
    // Disconnecting first leaves a single connection when this is called twice with true; a second
    // one would count a kill twice.
    KillInfoCollector::OnKillInfoCollected->Disconnect(*this);
    if (isActive) {
        RewardHolder::AddReward(_xpReward);
        KillInfoCollector::OnKillInfoCollected->Connect(*this, &BattleXpController::KillConfirmed);
    }
}

void BattleXpController::PayReward()
{
    Require(_xpReward.get(), "battle XP reward").Pay(XpMultiplier());
    _xpReward->Amount = XP_AFTER_PAYING;
    // The started minute is dropped with the payment, so the next minute's XP takes a full 60
    // seconds.
    _timeSinceLastXpGain = 0.0f;
}

float BattleXpController::XpMultiplier()
{
    RememberMultiplier();
    return _xpMultiplier;
}

void BattleXpController::Created()
{
    _xpReward = std::make_shared<XpReward>(0);
    Require(PlayerKillCountRef, "kill count value").SetValue(0);
}

void BattleXpController::RememberMultiplier()
{
    // A fallen player's body sinks and goes, which may be before the end screen pays.
    if (const Ref<PlayerStatController>& stats = Require(StatController, "player stats value").Value()) {
        _xpMultiplier = stats->CurrentStats->XpMultiplier->Value();
    }
}

void BattleXpController::Update()
{
    // The timer keeps its value while counting is off, so a started minute goes on when it is
    // switched back on.
    if (!_isActivated) {
        return;
    }
    RememberMultiplier();
    _timeSinceLastXpGain += Time::Delta();
    if (_timeSinceLastXpGain >= SECONDS_PER_MINUTE) {
        // Subtracting keeps the overshoot: 60.02 seconds leave 0.02 for the next minute, where
        // setting 0 would lose a little time at every payout.
        _timeSinceLastXpGain -= SECONDS_PER_MINUTE;
        Collect(XP_PER_MINUTE);
    }
}

void BattleXpController::KillConfirmed(const KillInfo& killInfo)
{
    if (killInfo.Killer->GetComponent<NicknameHolder>()->Nickname != PlayerName) {
        return;
    }
    Collect(XP_PER_KILL);
    // The count goes up before the event is raised, so a listener that reads it finds this kill
    // included.
    Require(PlayerKillCountRef, "kill count value").MathAdd(1);
    Require(PlayerGetsKill, "player kill event").Raise(this);
}

void BattleXpController::Collect(int xp) { _xpReward->Amount = SaturatingAdd(_xpReward->Amount, xp); }

} // namespace Game
