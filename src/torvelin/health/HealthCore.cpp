/*
 * Holds one health value and announces each write to it. Damage and healing apply the whole change
 * first and then pull the value back into range with a second write. Only TakeDamage leads to
 * death.
 */
#include "torvelin/health/HealthCore.h"

namespace Torvelin {

void HealthCore::Created() { SetCurrentHealth(MaxHealth); }

void HealthCore::SetCurrentHealth(float health)
{
    const float previous = std::exchange(_currentHealth, health);
    OnHealthChanged.Invoke(health - previous);
}

void HealthCore::ChangeHealth(float change)
{
    _currentHealth += change;
    OnHealthChanged.Invoke(change);
}

void HealthCore::TakeDamage(float damage, Engine::Ref<HealthCore> killerCore)
{
    if (Immortal) {
        return;
    }
    // Set before the health changes, so listeners to that change can already read who caused it.
    _killerHealthCore = killerCore;
    ChangeHealth(-damage);
    if (_currentHealth > 0.0f) {
        return;
    }
    // With 10 health and 25 damage, listeners hear -25 and then +15.
    SetCurrentHealth(0.0f);
    Die();
    OnDeath.Invoke(*this);
}

void HealthCore::Heal(float amount)
{
    ChangeHealth(amount);
    if (_currentHealth > MaxHealth) {
        SetCurrentHealth(MaxHealth);
    }
}

void HealthCore::ResetHealth()
{
    SetCurrentHealth(MaxHealth);
    OnReset.Invoke(*this);
}

void HealthCore::SetMaxHealth(float newMaxHealth, bool preserveCurrentHealth)
{
    // A maximum of 0 has no fraction to keep.
    const float fraction = preserveCurrentHealth && MaxHealth != 0.0f ? HealthPercentage() : 1.0f;
    // The fraction is read before this line, because HealthPercentage divides by MaxHealth. Going
    // from 50 of 100 to a maximum of 200 gives 100 with the fraction kept, and 200 without.
    MaxHealth = newMaxHealth;
    SetCurrentHealth(fraction * newMaxHealth);
}

} // namespace Torvelin
