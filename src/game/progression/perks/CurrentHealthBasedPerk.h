#pragma once

#include "engine/core/Ref.h"
#include "game/progression/perks/StatPerks.h"
#include "torvelin/values/ValueCondition.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

/// A stat perk that every change of its owner's health switches on or off. It counts once however often it is owned.
class CurrentHealthBasedPerk final : public StatPerk {
public:
    int HealthThreshold = 0; ///< Compared with the health's fraction, so only 0 and 1 tell states apart.
    Torvelin::NumberValueComparisonRule ActivateIf = Torvelin::NumberValueComparisonRule::LessThan;

    /// Before Initialize.
    void SetHealthSource(StatControllerCore& controller, Engine::Ref<Torvelin::HealthCore> health) const;
    void Initialize(StatControllerCore& controller) const override;
    void ActivateAbility(StatControllerCore& controller) const override;
    void DeactivateAbility(StatControllerCore& controller) const override;

private:
    void OnHealthChanged(StatControllerCore& controller) const;
    bool HoldsAt(float healthFraction) const;
};

} // namespace Game
