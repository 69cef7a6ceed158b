#pragma once

#include "engine/scene/Component.h"
#include "game/progression/stats/StatHolder.h"

#include <list>

namespace Torvelin {
class HealthCore;
}

namespace Game {

class BaseStatDataSo;
class Perk;

/// What one perk remembers about one fighter. The perk's subscriptions for that fighter end with it.
struct PerkState final : Engine::Object {
    const Perk* Owner = nullptr;
    Engine::Ref<Torvelin::HealthCore> HealthSource;
    bool IsActivated = false;
};

/// The owner of a fighter's live stats.
class StatControllerCore : public Engine::Component {
public:
    /// All zeros until the controller has built it. A rebuild replaces it, so read it afresh each time.
    std::shared_ptr<StatHolder> CurrentStats = std::make_shared<StatHolder>();
    Game::BaseStatDataSo* BaseStatDataSo = nullptr;

    /// Kept here because a perk asset is shared by every fighter that has the perk.
    PerkState& StateOf(const Perk& perk);

protected:
    StatControllerCore() = default;

    /// Starts over from the base values, with no modifier and no perk.
    void ReplaceStats();
    /// False for a perk that follows the health when there is no `health`; it must then not be activated.
    bool InitializePerk(const Perk& perk, Engine::Ref<Torvelin::HealthCore> health);

private:
    std::list<PerkState> _perkStates;
};

} // namespace Game
