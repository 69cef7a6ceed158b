#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

class ActorHealth;
class EquipmentDataSo;
class UpgradeToken;

/// Starts the scene's behaviour tree, if it has one, as it is enabled.
class AIStarter final : public Engine::Component {
private:
    void Enabled() override;
};

/// Adds to the stats of the bot on its object.
class AIModifierAdder final : public Engine::Component {
public:
    float Hp = 0.0f;
    float Damage = 0.0f;

    /// Wire it to when the stats are built.
    void SetData();
};

/// Keeps a fighter from harm for a moment after each hit.
class DamageReduceHelper final : public Engine::Component {
public:
    float ImmortalTime = 1.0f; ///< Seconds.
    Engine::Ref<Torvelin::HealthCore> HealthCore;

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void OnHealthChanged(float change);

    float _lastDamageTime = 0.0f;
};

/// Pays the tutorial's rewards and finishes it, once, when a fighter dies.
class PayRewardOnDeath final : public Engine::Component {
public:
    static constexpr int COINS_PER_PAYMENT = 100;

    Engine::Ref<ActorHealth> HealthController;
    int CoinReward = 0;  ///< Payments.
    int TokenReward = 0; ///< Single tokens.
    UpgradeToken* Token = nullptr;
    std::vector<EquipmentDataSo*> EquipmentRewards;

private:
    void Enabled() override;
    void Disabled() override;
    void Pay();

    bool _isPaid = false;
};

} // namespace Game
