#pragma once

#include "game/progression/perks/Perk.h"
#include "game/progression/stats/StatModifier.h"

namespace Game {

/// Adds its modifier once for every activation.
class StatPerk : public Perk {
public:
    std::shared_ptr<StatModifier> Modifier;

    void ActivateAbility(StatControllerCore& controller) const override;
    void DeactivateAbility(StatControllerCore& controller) const override;
};

/// A stat perk that the player has only during a match.
class MatchStatPerk final : public StatPerk {};

} // namespace Game
