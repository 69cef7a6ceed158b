/*
 * Rewards the player for kills through perks that share one listener. At the start the base
 * connects to the kill event if the perk is on, then filters each kill by its killer and calls the
 * subclass's RewardKill. One perk heals, the other adds a timed speed modifier up to a cap.
 */
#include "game/battle/perks/KillPerks.h"

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/perks/StatPerks.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/stats/StatHelper.h"
#include "torvelin/debug/EditorDebug.h"

namespace Game {

using namespace Engine;

void KillPerk::Started()
{
    if (MajorPerk::IsOn(_saveKey)) {
        KillInfoCollector::OnKillInfoCollected->Connect(*this, &KillPerk::OnKillInfoCollected);
    }
}

void KillPerk::OnKillInfoCollected(const KillInfo& killInfo)
{
    // A kill may have no killer, and a killer may have no nickname; neither earns a reward.
    const Ref<NicknameHolder> killer = killInfo.Killer ? killInfo.Killer->GetComponent<NicknameHolder>() : nullptr;
    if (!killer) {
        return;
    }
    Torvelin::EditorDebug::Log("Killer: " + killer->Nickname);
    if (killer->IsPlayer()) {
        RewardKill();
    }
}

HealShotController::HealShotController() : KillPerk(MajorPerk::HEAL_SHOT) {}

void HealShotController::RewardKill()
{
    // The component must sit on or below the fighter's ActorHealth, since the result is used
    // unchecked.
    ActorHealth& health = *GetComponentInParent<ActorHealth>();
    if (!health.IsDead()) {
        health.Heal(health.MaxHealth * HealPercentage);
    }
}

StackableSpeedPerkController::StackableSpeedPerkController() : KillPerk(MajorPerk::RUN_QUORBY_RUN) {}

void StackableSpeedPerkController::RewardKill()
{
    // At the cap a kill adds nothing and does not prolong the running stacks.
    if (_currentStackCount >= MaxStacks) {
        return;
    }
    const std::shared_ptr<StatModifier>& modifier = Require(SpeedPerk, "SpeedPerk").Modifier;
    StatHelper::AddModifierToStat(StatController, modifier);
    ++_currentStackCount;
    Torvelin::EditorDebug::Log(Format("Current stack count: {0}", _currentStackCount));
    // Each stack runs out by itself: with a duration of 5, kills at 0 and 2 seconds free their
    // places at 5 and 7.
    Tweens::DelayedCall(*this, modifier->Duration, [this] { --_currentStackCount; });
}

} // namespace Game
