/*
 * Holds small components that shape a tutorial fight: starting a behaviour tree, adding to a bot's
 * stats, shielding a fighter after damage and paying out on a death. The shield and the payout
 * listen to health signals, connected in Enabled and dropped in Disabled. The shield is raised in
 * OnHealthChanged and lifted again in Update.
 */
#include "game/menus/tutorial/OpponentHelpers.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/menus/tutorial/TutorialController.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/stats/BotStatController.h"

namespace Game {

using namespace Engine;

void AIStarter::Enabled()
{
    if (const Ref<BehaviourTree> tree = SceneObject::FindAny<BehaviourTree>()) {
        tree->SetEnabled(true);
    }
}

void AIModifierAdder::SetData()
{
    const Ref<BotStatController> controller = GetComponent<BotStatController>();
    if (!controller) {
        return;
    }
    StatHolder& stats = *controller->CurrentStats;
    // Each call adds new modifiers, so a second call would add the same Damage and Hp once more.
    stats.Damage->AddModifier(std::make_shared<StatModifier>(Damage, StatModifierType::Additive, StatType::Damage));
    stats.MaxHealth->AddModifier(std::make_shared<StatModifier>(Hp, StatModifierType::Additive, StatType::Health));
}

void DamageReduceHelper::Enabled() { HealthCore->OnHealthChanged.Connect(*this, &DamageReduceHelper::OnHealthChanged); }

void DamageReduceHelper::Disabled()
{
    if (HealthCore) {
        HealthCore->OnHealthChanged.Disconnect(*this);
    }
}

void DamageReduceHelper::Update()
{
    // With an ImmortalTime of 1, damage at second 10 protects until the first update after second
    // 11. From then on each update clears the flag, so immortality set elsewhere would not last
    // either.
    if (Time::Now() - _lastDamageTime > ImmortalTime) {
        HealthCore->SetImmortal(false);
    }
}

void DamageReduceHelper::OnHealthChanged(float change)
{
    // A negative change is damage; healing does not start the protection.
    if (change < 0.0f) {
        _lastDamageTime = Time::Now();
        HealthCore->SetImmortal(true);
    }
}

void PayRewardOnDeath::Enabled() { HealthController->OnDeath.Connect(*this, &PayRewardOnDeath::Pay); }

void PayRewardOnDeath::Disabled()
{
    if (HealthController) {
        HealthController->OnDeath.Disconnect(*this);
    }
}

void PayRewardOnDeath::Pay()
{
    // Every further hit on the dead announces the death again.
    if (std::exchange(_isPaid, true)) {
        return;
    }
    // A CoinReward of 3 pays COINS_PER_PAYMENT three times, 300 in all. The type is written with
    // its namespace because the member of that name hides it.
    for (int i = 0; i < CoinReward; ++i) {
        std::make_shared<Game::CoinReward>(COINS_PER_PAYMENT)->Pay(1.0f);
    }
    for (int i = 0; i < TokenReward; ++i) {
        std::make_shared<Game::TokenReward>(Token)->Pay(1.0f);
    }
    for (EquipmentDataSo* definition : EquipmentRewards) {
        std::make_shared<EquipmentReward>(definition)->Pay(1.0f);
    }
    TutorialController::Instance()->ForceFinishTutorial();
}

} // namespace Game
