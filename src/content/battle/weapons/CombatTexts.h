#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}
namespace Game {
class ProjectileHitBehaviour;
}

namespace Content {

/// The FloatingNumber templates of a fight: assets/data/battle/combat_texts.json.
struct CombatTextSet {
    Engine::Prefab Damage;
    Engine::Prefab Crit;
    Engine::Prefab Headshot;
    Engine::Prefab Dodge;
    Engine::Prefab Evolve;
    Engine::Color PlayerHurtColor; ///< Of the numbers that the player suffers.
};

const CombatTextSet& CombatTexts();
void LoadCombatTexts(Engine::AssetLoader& loader);

/// Gives a projectile its normal, critical and headshot number.
void GiveDamageNumbers(Game::ProjectileHitBehaviour& hit);

} // namespace Content
