#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}

namespace Content {

/// The fighters' measures, and the player's template. The rivals' are in content/bots.
struct FighterAssets {
    // Of the solid capsule, which is also what shots hit.
    float Radius = 0.0f;
    float Height = 0.0f;
    // Of the player.
    float RotationSpeed = 0.0f;
    float GravityMultiplier = 0.0f;
    // Of every fighter.
    float LavaKillTime = 0.0f; ///< Seconds in the lava that burn through the Health stat.

    /// Writes the battle's player values as it is created, takes the joystick from the start event to the end event,
    /// and holds the audio listener and the LevelFailRaiser.
    Engine::Prefab Player;
};

const FighterAssets& Fighters();

/// Reads assets/data/battle/fighters.json. The weapons and the battle stats come first.
void LoadFighters(Engine::AssetLoader& loader);

} // namespace Content
