#pragma once

#include <vector>

namespace Game {

struct Gizmos;

/// One step of a state. An action that several states list keeps its fields from one to the next.
class StateAction {
public:
    virtual ~StateAction() = default;

    virtual void ActionStart() {}
    virtual void ActionFixedUpdate() {}
    virtual void ActionUpdate() {}
    virtual void ActionEnd() {}
    virtual void ActionDrawGizmos(Gizmos& /*gizmos*/) {}
    virtual void ActionLateUpdate() {}
};

/// A list of actions, which it does not own. Every hook goes to all of them, first to last.
class State {
public:
    explicit State(std::vector<StateAction*> updateActions) : _updateActions(std::move(updateActions)) {}

    void Start() const { Each(&StateAction::ActionStart); }
    void End() const { Each(&StateAction::ActionEnd); }
    void Tick() const { Each(&StateAction::ActionUpdate); }
    void FixedTick() const { Each(&StateAction::ActionFixedUpdate); }
    void LateTick() const { Each(&StateAction::ActionLateUpdate); }
    void DrawGizmos(Gizmos& gizmos) const { Each(&StateAction::ActionDrawGizmos, gizmos); }

private:
    template <class... Args>
    void Each(void (StateAction::*hook)(Args&...), Args&... args) const
    {
        for (StateAction* action : _updateActions) {
            (action->*hook)(args...);
        }
    }

    std::vector<StateAction*> _updateActions;
};

} // namespace Game
