#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Torvelin {

/// Base of everything that takes damage, heals and dies.
class HealthCore : public Engine::Component {
public:
    /// Fires at every write with new minus old. An overkill or overheal writes twice: the full amount, then the excess
    /// back.
    Engine::Signal<float> OnHealthChanged;
    /// Fires after Die, at every hit that leaves no health: callers skip the dead themselves.
    Engine::Signal<HealthCore&> OnDeath;
    Engine::Signal<HealthCore&> OnReset;
    bool Immortal = false;
    float MaxHealth = 100.0f;

    float CurrentHealth() const { return _currentHealth; }
    float GetMaxHealth() const { return MaxHealth; }
    /// A fraction, not held to 0..1.
    float HealthPercentage() const { return _currentHealth / MaxHealth; }
    bool IsDead() const { return _currentHealth <= 0.0f; }
    /// Who dealt the latest damage; may be empty.
    Engine::Ref<HealthCore> KillerHealthCore() const { return _killerHealthCore; }
    void SetImmortal(bool isImmortal) { Immortal = isImmortal; }
    /// Only stores and notifies: nothing dies of it.
    void SetCurrentHealth(float health);

    virtual void TakeDamage(float damage, Engine::Ref<HealthCore> killerCore);
    virtual void Heal(float amount);
    virtual void ResetHealth();
    /// Keeps the health's fraction with `preserveCurrentHealth`, and refills without.
    virtual void SetMaxHealth(float newMaxHealth, bool preserveCurrentHealth);
    virtual void Die() = 0;

protected:
    void Created() override;

private:
    /// Announces `change` itself, which new minus old would round.
    void ChangeHealth(float change);

    Engine::Ref<HealthCore> _killerHealthCore;
    float _currentHealth = 0.0f;
};

/// The health of a thing whose death is all in its listeners: a chest, a resource.
class BasicHealth final : public HealthCore {
public:
    void Die() override {}
};

} // namespace Torvelin
