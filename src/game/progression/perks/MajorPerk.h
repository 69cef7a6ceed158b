#pragma once

#include "game/progression/perks/Perk.h"

#include <string_view>

namespace Game {

/// A perk that changes no stat: it saves a flag, which switches on a special rule somewhere else.
class MajorPerk final : public Perk {
public:
    // The flags that the rules read.
    static constexpr std::string_view HEADSHOT = "perk_headshot";
    static constexpr std::string_view LUCKY_ARMOR = "perk_lucky_armor";
    static constexpr std::string_view ENDURE = "perk_endure";
    static constexpr std::string_view HEAL_SHOT = "perk_heal_shot";
    static constexpr std::string_view RUN_QUORBY_RUN = "perk_run_quorby_run";
    static constexpr std::string_view RICH_CHESTS = "perk_rich_chests";
    static constexpr std::string_view FOUR_LEAF_CLOVER = "perk_four_leaf_clover";
    static constexpr std::string_view GATHERER = "perk_gatherer";
    static constexpr std::string_view GOBLIN_KILL = "perk_goblin_kill";
    static constexpr std::string_view PRO_MINER = "perk_pro_miner";

    std::string SaveKey;

    /// Whether that flag is set. A tower perk's is only while a PlayerStatController runs.
    static bool IsOn(std::string_view saveKey);

    void ActivateAbility(StatControllerCore& controller) const override;
    void DeactivateAbility(StatControllerCore& controller) const override;
};

} // namespace Game
