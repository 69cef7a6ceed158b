#pragma once

#include "game/bots/states/EnemyStates.h"
#include "game/bots/states/StateManager.h"

namespace Game {

class BotBrain;

/// The mind of an arena bot. Wiring switches it on as the battle begins, and the bot's death switches it off.
class EnemyStateMachine final : public StateManager<EnemyStates> {
public:
    Engine::Ref<BotBrain> Brain;

private:
    void Init() override { InitializeStates(); }
    void OnActive() override { ChangeState(EnemyStates::Wander); }
    void OnDeactive() override { ChangeState(EnemyStates::Idle); }

    void InitializeStates();
    template <class Action, class... Args>
    StateAction* Make(Args... args);

    std::vector<std::unique_ptr<StateAction>> _actions;
};

} // namespace Game
