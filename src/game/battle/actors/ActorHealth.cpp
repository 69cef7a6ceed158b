/*
 * Adds a fighter's stats, hit feedback and death handling to HealthCore. Started delays the setup
 * until the stats exist; from then on each level-up of the health stat recomputes the maximum.
 * Damage passes through the perk's reduction, then HealthCore, then the flash and punch, and last
 * the event. Death shuts down whatever would let the body go on acting.
 */
#include "game/battle/actors/ActorHealth.h"

#include "engine/effects/FloatingNumber.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/actors/TargetedIndicator.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/bots/states/EnemyStateMachine.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/materials/MaterialFx.h"

namespace Game {

using namespace Engine;

namespace {

/// Seconds of real time after starting, by which the stats are built.
constexpr float INITIALIZE_DELAY = 0.1f;

// Both are shares of 1: below 20% health, damage is cut to three quarters.
constexpr float ENDURE_HEALTH_SHARE = 0.2f;
constexpr float ENDURE_DAMAGE_FACTOR = 0.75f;

constexpr Color FLASH_COLOR{1, 0, 0, 1};
constexpr float FLASH_ALPHA = 0.5f;
constexpr float FLASH_DURATION = 0.1f;
constexpr float PUNCH_STRENGTH = 0.1f;
constexpr float PUNCH_DURATION = 0.1f;
constexpr Vector3 DODGE_TEXT_OFFSET{0, 2, 0};

} // namespace

bool ActorHealth::IsPlayer() const { return NicknameHolder && NicknameHolder->IsPlayer(); }

void ActorHealth::Started()
{
    Tweens::DelayedCall(*this, INITIALIZE_DELAY, [this] { Initialize(); });
}

void ActorHealth::Initialize()
{
    // A simple target has no levels.
    if (BattleStats) {
        BattleStats->GetStatHolder(HealthStat)->OnLevelUp.Connect(*this, &ActorHealth::OnEvolution);
    }
    // Needs BattleStats, StatsController and HealthEvolutions all set, as UpdateMaxHealth uses
    // them without a check.
    if (GetHpFromStat) {
        UpdateMaxHealth();
    }
}

void ActorHealth::UpdateMaxHealth()
{
    // Resources that were in the air when the fighter fell can still buy a level.
    if (IsDead()) {
        return;
    }
    // The level picks the multiplier, and the product is rounded down: a stat value of 105 at a
    // multiplier of 1.25 gives 131.25, so 131.
    const float multiplier = HealthEvolutions->GetHealthMultiplier(BattleStats->GetStatHolder(HealthStat)->Level());
    SetMaxHealth(std::floor(StatsController->CurrentStats->MaxHealth->Value() * multiplier), false);
}

void ActorHealth::TakeDamage(float damage, Ref<HealthCore> killerCore)
{
    // The share before this hit decides. A player at 15% takes 30 from a hit of 40, while one at
    // exactly 20% takes the full 40, as does one whom the hit itself carries below the limit.
    if (IsPlayer() && HealthPercentage() < ENDURE_HEALTH_SHARE && MajorPerk::IsOn(MajorPerk::ENDURE)) {
        damage *= ENDURE_DAMAGE_FACTOR;
    }
    HealthCore::TakeDamage(damage, killerCore);
    ShowHit();
    OnTakeDamageEvent.Invoke();
}

void ActorHealth::ShowHit()
{
    if (FxController) {
        FxController->ChangeColor(FLASH_COLOR, 1, FLASH_DURATION, FLASH_ALPHA, true);
    }
    _scaleTweener.Kill();
    // A punch killed midway leaves the scale where it was; without this reset, quick hits would
    // each start from a scale already off and the error would add up.
    GetTransform().SetLocalScale(1.0f);
    _scaleTweener = Tweens::PunchScale(GetTransform(), Vector3::One() * PUNCH_STRENGTH, PUNCH_DURATION);
}

void ActorHealth::Die()
{
    // Goes first, so listeners run before the state machine, body and collider are changed. Each
    // of those is optional, and so is each entry of CloseOnDeath.
    OnDeathEvent.Invoke();
    if (const Ref<EnemyStateMachine> stateMachine = GetComponent<EnemyStateMachine>()) {
        stateMachine->SetActive(false);
    }
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        body->SetKinematic(true);
    }
    if (const Ref<Collider> collider = GetComponent<Collider>()) {
        collider->SetEnabled(false);
    }
    for (const Ref<SceneObject>& object : CloseOnDeath) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void ActorHealth::SpawnDodgeText() const
{
    FloatingNumber::Spawn(DodgeTextPrefab, GetTransform().Position() + DODGE_TEXT_OFFSET, "Dodge");
}

void ActorHealth::SetTargeted(bool isTargeted, bool isThreatening) const
{
    if (TargetIndicatorController) {
        TargetIndicatorController->SetTargeted(isTargeted, isThreatening);
    }
}

} // namespace Game
