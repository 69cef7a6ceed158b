/*
 * Manages the stat holder of one fighter and the state its perks keep for it. Both are renewed
 * together, so no perk state from before a rebuild carries over into the new stats.
 */
#include "game/progression/stats/StatControllerCore.h"

#include "game/progression/perks/CurrentHealthBasedPerk.h"
#include "game/progression/stats/BaseStatDataSo.h"

using namespace Engine;

namespace Game {

PerkState& StatControllerCore::StateOf(const Perk& perk)
{
    const auto known = std::ranges::find(_perkStates, &perk, &PerkState::Owner);
    if (known != _perkStates.end()) {
        return *known;
    }
    // A list keeps earlier entries in place as it grows, so references handed out stay valid until
    // ReplaceStats.
    PerkState& state = _perkStates.emplace_back();
    state.Owner = &perk;
    return state;
}

void StatControllerCore::ReplaceStats()
{
    CurrentStats = std::make_shared<StatHolder>(Require(BaseStatDataSo, "base stats"));
    _perkStates.clear();
}

bool StatControllerCore::InitializePerk(const Perk& perk, Ref<Torvelin::HealthCore> health)
{
    if (const auto* healthPerk = dynamic_cast<const CurrentHealthBasedPerk*>(&perk)) {
        if (!health) {
            return false;
        }
        // Set before Initialize, so that the perk can already find its health there.
        healthPerk->SetHealthSource(*this, health);
    }
    perk.Initialize(*this);
    return true;
}

} // namespace Game
