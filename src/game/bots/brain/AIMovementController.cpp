/*
 * Reports a bot's movement from its path agent's velocity and its speed from the stats; Created
 * finds the agent that the velocity queries need.
 */
#include "game/bots/brain/AIMovementController.h"

#include "engine/navigation/PathAgent.h"
#include "game/progression/stats/StatControllerCore.h"

using namespace Engine;

namespace Game {

bool AIMovementController::IsMoving() const { return _pathfinder->Velocity().Length() >= MOVING_SPEED; }

Vector2 AIMovementController::GetMoveInput() const
{
    const Vector3 velocity = _pathfinder->Velocity();
    // World X and Z become the input's X and Y.
    return IsMoving() ? Vector2{velocity.X, velocity.Z} : Vector2{};
}

float AIMovementController::GetMaxSpeed() const { return StatController->CurrentStats->MovementSpeed->Value(); }

void AIMovementController::Created() { _pathfinder = GetComponent<PathAgent>(); }

} // namespace Game
