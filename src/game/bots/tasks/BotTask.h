#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "game/bots/brain/BotBrain.h"

namespace Game::Tasks {

// The kinds of variable that a bot's tasks share.
using SharedTransform = Engine::SharedVariable<Engine::Ref<Engine::Transform>>;
using SharedVector3 = Engine::SharedVariable<Engine::Vector3>;
using SharedBool = Engine::SharedVariable<bool>;

/// A leaf of a bot's behaviour tree. It finds the brain on the tree's object when it wakes.
template <class Kind>
class BotTask : public Kind {
protected:
    void OnAwake() override
    {
        Brain = this->GetObject().template GetComponent<BotBrain>();
        DestinationSetter = Brain->DestinationSetter;
        Body = Brain->Body;
        ActorSensor = Brain->ActorSensor;
        ResourceSensor = Brain->ResourceSensor;
        ItemObjectSensor = Brain->ItemObjectSensor;
    }

    Engine::Ref<BotDestinationSetter> DestinationSetter;
    Engine::Ref<Engine::Rigidbody> Body;
    Engine::Ref<BotActorSensor> ActorSensor;
    Engine::Ref<BotResourceSensor> ResourceSensor;
    Engine::Ref<BotItemObjectSensor> ItemObjectSensor;
    Engine::Ref<BotBrain> Brain;
};

using BotAction = BotTask<Engine::ActionTask>;
using BotConditional = BotTask<Engine::ConditionalTask>;

/// An action that picks something out and makes for it.
class TargetingAction : public BotAction {
public:
    SharedVector3 Destination;
    SharedTransform CurrentTarget;

protected:
    /// Shares both with the other tasks, and sets off.
    void GoTo(Engine::Transform& target, Engine::Vector3 destination) const;
    void GoTo(Engine::Transform& target) const { GoTo(target, target.Position()); }
};

} // namespace Game::Tasks
