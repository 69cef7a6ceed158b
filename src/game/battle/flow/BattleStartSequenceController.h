#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class GameEvent;
class IntRef;
} // namespace Torvelin

namespace Game {

/// Counts down and starts the battle.
class BattleStartSequenceController final : public Engine::Component {
public:
    /// Saved true as the countdown begins; the menu clears it.
    static constexpr std::string_view COMING_FROM_BATTLE_SAVE_KEY = "ComingFromBattle";

    Torvelin::IntRef* CurrentCountdownTime = nullptr; ///< The seconds shown.
    int CountdownTime = 0;                            ///< The first number, which is shown a second longer.
    Torvelin::GameEvent* BattleStart = nullptr;

private:
    void Started() override;
    Engine::Routine CountDown();
};

} // namespace Game
