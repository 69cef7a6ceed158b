/*
 * Builds the bot's states as lists of actions, some shared between states and some made for a
 * single one. The machine owns the actions through its vector and the states receive plain
 * pointers to them, so the actions must live as long as the states are in use. Brain has to be set
 * before Init runs, because Make dereferences it for each action.
 */
#include "game/bots/states/EnemyStateMachine.h"

#include "game/bots/brain/BotBrain.h"
#include "game/bots/states/EnemyChecks.h"
#include "game/bots/states/EscapeActions.h"
#include "game/bots/states/FightActions.h"
#include "game/bots/states/GatherActions.h"
#include "game/bots/states/GatherChecks.h"
#include "game/bots/states/RoamingActions.h"
#include "game/bots/states/SafetyChecks.h"

namespace Game {

template <class Action, class... Args>
StateAction* EnemyStateMachine::Make(Args... args)
{
    // When the vector grows it moves the unique pointers and not the actions, so pointers handed
    // out earlier stay valid.
    return _actions.emplace_back(std::make_unique<Action>(*Brain, args...)).get();
}

void EnemyStateMachine::InitializeStates()
{
    constexpr float RANDOM_MOVE_TIME = 2.0f;

    // One of each check serves all states, so its pauses and memories hold across them.
    StateAction* lava = Make<LavaLogic>();
    StateAction* heal = Make<GatherHpLogic>();
    StateAction* dodge = Make<DodgeLogic>();
    StateAction* chase = Make<ChaseLogic>();
    StateAction* flee = Make<FleeLogic>();
    StateAction* forceChase = Make<ForceChaseAction>();

    using enum EnemyStates;
    RegisterState(Idle, State({lava, Make<IdleAction>()}));
    RegisterState(Wander, State({Make<PathCheckLogic>(), lava, heal, dodge, chase, flee, forceChase,
                                 Make<WanderAction>(), Make<FindResourceAction>(), Make<FindItemAction>()}));
    RegisterState(GatherResource, State({lava, heal, dodge, chase, flee, forceChase, Make<GatherAction>()}));
    RegisterState(GatherItem, State({lava, chase, flee, forceChase, Make<GatherItemAction>()}));
    RegisterState(GatherHP, State({lava, Make<GatherHPAction>()}));
    // Holds no check, not even the one for lava, so nothing else in this state can cut a dodge
    // short.
    RegisterState(Dodge, State({Make<DodgeAction>()}));
    RegisterState(Flee, State({lava, Make<FleeAction>()}));
    RegisterState(FleeLava, State({Make<FleeLavaAction>()}));
    // Leaves out both chase checks, so they cannot swap the target of a chase under way.
    RegisterState(Chase, State({lava, heal, dodge, flee, Make<ChaseAction>()}));
    RegisterState(Attack, State({lava, heal, dodge, chase, flee, Make<AttackAction>()}));
    RegisterState(RandomMove, State({Make<RandomMoveAction>(RANDOM_MOVE_TIME)}));
}

} // namespace Game
