#pragma once

#include "engine/tween/Tween.h"
#include "torvelin/health/HealthCore.h"

namespace Torvelin {
class MaterialFx;
}

namespace Game {

class BattleStatsController;
class BattleStatSo;
class DodgeController;
class NicknameHolder;
class StatControllerCore;
class TargetedIndicator;
class WeaponSpawner;

/// How much each level of the in-battle health stat multiplies a fighter's health.
class HealthEvolutions final : public Engine::Component {
public:
    std::vector<float> HealthMultipliers; ///< Level 1 first.

    /// Throws std::out_of_range for a level beyond the table.
    float GetHealthMultiplier(int level) const { return HealthMultipliers.at(level - 1); }
};

/// The health of a fighter, and the handle by which the battle knows it. It sits on the fighter's root.
class ActorHealth : public Torvelin::HealthCore {
public:
    static constexpr float LUCKY_ARMOR_DODGE_CHANCE = 5.0f; ///< Percent.

    Engine::Ref<BattleStatsController> BattleStats;
    Engine::Ref<TargetedIndicator> TargetIndicatorController;
    Engine::Ref<Game::DodgeController> DodgeController;
    Engine::Ref<StatControllerCore> StatsController;
    Engine::Ref<Game::WeaponSpawner> WeaponSpawner;
    Engine::Ref<Game::NicknameHolder> NicknameHolder;
    BattleStatSo* HealthStat = nullptr;
    Engine::Ref<Game::HealthEvolutions> HealthEvolutions;
    Engine::Ref<Torvelin::MaterialFx> FxController;
    std::vector<Engine::Ref<Engine::SceneObject>> CloseOnDeath;
    Engine::Signal<> OnTakeDamageEvent;
    bool GetHpFromStat = true;      ///< Takes the maximum from the stats shortly after starting.
    Engine::Prefab DodgeTextPrefab; ///< A floating number.
    Engine::Signal<> OnDeathEvent;  ///< Before anything else of the death.

    bool IsPlayer() const;
    void TakeDamage(float damage, Engine::Ref<HealthCore> killerCore) override;
    void CHEAT_TAKE_DAMAGE(float damage) { TakeDamage(damage, nullptr); }
    void Die() override;
    void SpawnDodgeText() const;
    /// Refills the fighter to the maximum its stats now give, unless it is dead.
    void UpdateMaxHealth();
    /// Sets the rings under this fighter, if it has any.
    void SetTargeted(bool isTargeted, bool isThreatening) const;

private:
    void Started() override;
    void Initialize();
    void OnEvolution() { UpdateMaxHealth(); }
    void ShowHit();

    Engine::Tween _scaleTweener;
};

} // namespace Game
