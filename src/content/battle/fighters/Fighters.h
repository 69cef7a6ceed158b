#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}

namespace Content {

/// The fighters' measures, and their templates. Each stands on its origin, with its ActorHealth on the root.
struct FighterAssets {
    // Of the solid capsule, which is also what shots hit.
    float Radius = 0.0f;
    float Height = 0.0f;
    // Of the player.
    float RotationSpeed = 0.0f;
    float GravityMultiplier = 0.0f;

    /// Writes the battle's player values as it is created, takes the joystick from the start event to the end event,
    /// and holds the audio listener and the LevelFailRaiser.
    Engine::Prefab Player;
    /// A rival without a mind: it stands and shoots back.
    Engine::Prefab StandingRival;
};

const FighterAssets& Fighters();

/// Reads assets/data/battle/fighters.json. The weapons and the battle stats come first.
void LoadFighters(Engine::AssetLoader& loader);

} // namespace Content
