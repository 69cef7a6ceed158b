/*
 * Checks every frame, and destroys the pack once the player's health is full.
 */
#include "game/menus/tutorial/UnneededPackRemover.h"

#include "game/battle/actors/ActorHealth.h"

namespace Game {

void UnneededPackRemover::Update()
{
    if (Pack && Player->HealthPercentage() >= 1.0f) {
        Pack->Destroy();
    }
}

} // namespace Game
