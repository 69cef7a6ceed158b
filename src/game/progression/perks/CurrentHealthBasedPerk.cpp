/*
 * Ties a stat modifier to a condition on the fighter's health. The health source is stored in the
 * controller's state for this perk, Initialize subscribes to it, and each change is tested and
 * passed on as an activation or deactivation. The flag in that state lets only real switches reach
 * StatPerk.
 */
#include "game/progression/perks/CurrentHealthBasedPerk.h"

#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/health/HealthCore.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

void CurrentHealthBasedPerk::SetHealthSource(StatControllerCore& controller, Ref<HealthCore> health) const
{
    controller.StateOf(*this).HealthSource = health;
}

void CurrentHealthBasedPerk::Initialize(StatControllerCore& controller) const
{
    PerkState& state = controller.StateOf(*this);
    auto& healthChanged = state.HealthSource->OnHealthChanged;
    // Disconnecting first keeps a repeated Initialize from leaving two subscriptions.
    healthChanged.Disconnect(state);
    healthChanged.Connect(state, [this, &controller] { OnHealthChanged(controller); });
}

void CurrentHealthBasedPerk::ActivateAbility(StatControllerCore& controller) const
{
    // With LessThan and a threshold of 1, health falling to 0.5 and then 0.3 asks for activation
    // twice, but the modifier is added once.
    if (!std::exchange(controller.StateOf(*this).IsActivated, true)) {
        StatPerk::ActivateAbility(controller);
    }
}

void CurrentHealthBasedPerk::DeactivateAbility(StatControllerCore& controller) const
{
    // Without a preceding activation there is no modifier to take away, so nothing is passed on.
    if (std::exchange(controller.StateOf(*this).IsActivated, false)) {
        StatPerk::DeactivateAbility(controller);
    }
}

void CurrentHealthBasedPerk::OnHealthChanged(StatControllerCore& controller) const
{
    if (HoldsAt(controller.StateOf(*this).HealthSource->HealthPercentage())) {
        ActivateAbility(controller);
    } else {
        DeactivateAbility(controller);
    }
}

bool CurrentHealthBasedPerk::HoldsAt(float healthFraction) const
{
    // A value without a name is outside the enumeration, and throwing beats silently picking a
    // result.
    if (EnumName(ActivateIf).empty()) {
        throw std::out_of_range(Format("Unknown comparison rule {}", static_cast<int>(ActivateIf)));
    }
    const auto threshold = static_cast<float>(HealthThreshold);
    // The shared comparison is approximate, and a scratch must not count as full health.
    if (ActivateIf == NumberValueComparisonRule::EqualTo) {
        return healthFraction == threshold;
    }
    return Compare(healthFraction, ActivateIf, threshold);
}

} // namespace Game
