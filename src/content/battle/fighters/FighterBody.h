#pragma once

#include "engine/scene/Component.h"

namespace Game {
class ActorHealth;
class ActorInfoBar;
class EnemyDetector;
class LocomotionAnimations;
class NicknameHolder;
class StatControllerCore;
class WeaponSpawner;
} // namespace Game

namespace Content {

enum class FighterSide { Player, Rival };

/// What every fighter is made of, whoever steers it.
struct FighterBody {
    FighterSide Side;
    Engine::SceneObject& Root;  ///< With the solid capsule, the Rigidbody, the health and the DodgeController.
    Engine::SceneObject& Model; ///< With the Animator. Below it are "Headband", "ToolSocket" and "BackSocket".
    Game::StatControllerCore& Stats;
    Game::NicknameHolder& Nickname;
    Game::ActorHealth& Health;
    Game::EnemyDetector& Detector;
    Game::WeaponSpawner& Weapon;
    Game::LocomotionAnimations& Locomotion;
    Game::ActorInfoBar& InfoBar;
};

/// Makes the root of a template a fighter that stands, shoots, gathers and dies. The caller has added `stats` to it,
/// and adds what moves it: an IMovableActor on the root, and whatever drives the Rigidbody. A rival's weapon is that of
/// `Weapon.BotEquipmentHolder`, or the fallback without one.
FighterBody AddFighterBody(Engine::SceneObject& root, FighterSide side, Game::StatControllerCore& stats);

} // namespace Content
