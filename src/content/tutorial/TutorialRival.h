#pragma once

#include "engine/scene/Component.h"

namespace Game {
class ActorHealth;
class TutorialAttackToTarget;
class TutorialCollectRewards;
class TutorialKillTheTarget;
} // namespace Game

namespace Content {

/// The objectives that the rival has a part in.
struct RivalObjectives {
    Game::TutorialAttackToTarget& FirstAttack;
    Game::TutorialAttackToTarget& SecondAttack;
    Game::TutorialKillTheTarget& Duel;
    Game::TutorialCollectRewards& Loot;
};

/// Makes `root` the scripted opponent. It is shielded unless an attack objective is active, and turns into a bot with
/// the behaviour tree after its second jump. Whichever of the two dies pays the rewards.
void BuildTutorialRival(Engine::SceneObject& root, Game::ActorHealth& player, const RivalObjectives& objectives);

} // namespace Content
