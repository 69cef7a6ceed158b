#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}

namespace Content {

/// The fighters' templates. Each stands on its origin, with its ActorHealth on the root.
struct FighterTemplates {
    /// Writes the battle's player values as it is created, takes the joystick from the start event to the end event,
    /// and holds the audio listener and the LevelFailRaiser.
    Engine::Prefab Player;
    /// A rival without a mind: it stands and shoots back.
    Engine::Prefab StandingRival;
};

const FighterTemplates& Fighters();

/// Reads assets/data/battle/fighters.json. The weapons and the battle stats come first.
void LoadFighters(Engine::AssetLoader& loader);

} // namespace Content
