/*
 * Builds the behaviour tree of a bot: a repeated selector whose children are sequences, each one a
 * way to behave. The selector tries them in the order in which they were added, so the order of
 * the statements in AddFighterTree is the order of urgency. Tasks pass a target, a destination and
 * a dodging flag to each other through named variables of the tree, which Branch binds.
 */
#include "content/bots/BotTree.h"

#include "content/battle/BattleShared.h"
#include "content/bots/Bots.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/WaitTask.h"
#include "game/bots/tasks/Conditionals.h"
#include "game/bots/tasks/EscapeTasks.h"
#include "game/bots/tasks/FightTasks.h"
#include "game/bots/tasks/GatherTasks.h"
#include "game/bots/tasks/MovementTasks.h"

using namespace Engine;
using namespace Game::Tasks;

namespace Content {

namespace {

/// One sequence of a tree's choices. It binds whichever shared variables its tasks have.
class Branch {
public:
    // Adds the sequence to the selector at once, so a branch gets its rank when it is constructed,
    // not when its tasks are added.
    Branch(BehaviourTree& tree, SelectorTask& choices) : _tree(tree), _sequence(choices.Add<SequenceTask>()) {}

    // Each check is made at compile time, by the name of the field. A task with a `Destination` is
    // bound to the tree's "Destination", and one without it still compiles. Renaming such a field
    // in a task therefore drops its binding without an error.
    template <class Task>
    Task& Add()
    {
        auto& task = _sequence.Add<Task>();
        if constexpr (requires { task.CurrentTarget; }) {
            task.CurrentTarget = _tree.Variable<Ref<Transform>>("CurrentTarget");
        }
        if constexpr (requires { task.Destination; }) {
            task.Destination = _tree.Variable<Vector3>("Destination");
        }
        if constexpr (requires { task.IsDodging; }) {
            task.IsDodging = _tree.Variable<bool>("IsDodging");
        }
        if constexpr (requires { task.CurrentLavaRadius; }) {
            task.CurrentLavaRadius = BattleValues().LavaRadius;
        }
        return task;
    }

    // The fold runs from left to right, so Does<CanDodge, Dodge> puts the condition first. A
    // condition that fails ends the sequence before the action.
    template <class... Tasks>
    Branch& Does()
    {
        (Add<Tasks>(), ...);
        return *this;
    }

    // While the wait runs, the sequence is unfinished and the selector doesn't move on to later
    // branches.
    void ThenWaits(float seconds) { Add<WaitTask>().Duration = seconds; }

private:
    // Only references, because the tree keeps the tasks. A Branch can be a temporary that is gone
    // after its statement.
    BehaviourTree& _tree;
    SequenceTask& _sequence;
};

} // namespace

BehaviourTree& AddFighterTree(SceneObject& root, Ref<Transform> quarry)
{
    const BotTreeSettings& settings = Bots().Tree;
    auto& tree = root.Add<BehaviourTree>();
    auto& choices = tree.Root.Add<RepeatTask>().Add<SelectorTask>();
    choices.Reevaluates = true;
    const auto branch = [&] { return Branch(tree, choices); };

    // Near the lava, wandering leads to the centre.
    Branch retreat = branch();
    retreat.Add<IsInLava>().MinDistance = settings.LavaMargin;
    retreat.Does<Wander>().ThenWaits(settings.RetreatTime);

    branch().Does<CanDodge, Dodge>().ThenWaits(settings.DodgeTime);
    branch().Does<CanSeeHealth, CollectHpDecision>();
    branch().Add<CloseIn>().Quarry = quarry;
    branch().Does<CanAttackTarget, TryAttack, LookAtTarget>();
    // Behind no condition, since its opening wait only runs while it is ticked.
    branch().Does<Chasing>();
    branch().Does<CanGatherResource, ResetDestination, LookAtTarget>();
    branch().Does<CanSeeItem, SelectItemDecision>();
    branch().Does<CanSeeResource, SelectResourceDecision>();
    // The last resort, reached when no branch above has taken over.
    branch().Does<Wander>();
    return tree;
}

} // namespace Content
