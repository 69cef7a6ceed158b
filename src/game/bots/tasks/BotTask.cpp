/*
 * Publishes a chosen target and its point in shared variables, then sends the bot to that point.
 */
#include "game/bots/tasks/BotTask.h"

#include "game/bots/brain/BotDestinationSetter.h"

namespace Game::Tasks {

void TargetingAction::GoTo(Engine::Transform& target, Engine::Vector3 destination) const
{
    *CurrentTarget = target;
    *Destination = destination;
    DestinationSetter->SetDestination(destination);
}

} // namespace Game::Tasks
