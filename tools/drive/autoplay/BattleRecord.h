#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}
namespace Game {
class ActorHealth;
class EnemyDetector;
} // namespace Game

namespace Drive {

/// What happened in one battle, from the end of its countdown to its win or loss. The counts are of bots.
class BattleRecord final : public Engine::Object {
public:
    /// In an arena, before the countdown is over.
    BattleRecord();

    bool IsWon = false;
    float Seconds = 0.0f;
    int WeaponKills = 0;
    int LavaDeaths = 0;
    int StuckBots = 0;
    std::uint64_t Hash; ///< Of every fighter's place and health in every frame.

    /// After every frame.
    void Watch();

private:
    struct Fighter {
        Engine::Ref<Game::ActorHealth> Health;
        Engine::Ref<Game::EnemyDetector> Detector;
        Engine::Ref<Engine::Animator> Animator;
        Engine::Vector3 LastBusyPlace;
        float LastBusyTime = 0.0f;
        bool WasStuck = false;
    };

    void Enlist(Game::ActorHealth& health);
    void WatchForStall(Fighter& bot);
    void Digest(float number);

    std::vector<Fighter> _fighters;
    bool _isRunning = false;
};

} // namespace Drive
