#pragma once

#include "engine/scene/Component.h"
#include "game/bots/states/EnemyStates.h"

#include <optional>
#include <set>

namespace Engine {
class Animator;
}
namespace Game {
class ActorHealth;
class BotBrain;
class EnemyDetector;
} // namespace Game

namespace Drive {

/// What the bots of one battle did, so that a run of battles shows each of their ways in use. Counts are of events.
struct BotDeeds {
    std::set<Game::EnemyStates> States; ///< Those that some bot was in at the end of a frame.
    int Gatherings = 0;                 ///< Bouts of swinging a tool.
    int LevelUps = 0;
    int Jumps = 0; ///< Over jump pads.
    int Dodges = 0;
    int HealthPacks = 0;
    int LavaEscapes = 0;
};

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
    BotDeeds Deeds;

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
        // The bot's last frame, for what only shows as a change.
        Engine::Ref<Game::BotBrain> Brain;
        std::optional<Game::EnemyStates> State;
        float LastHealth = 0.0f;
        bool IsDodging = false;
        bool IsGathering = false;
        bool IsJumping = false;
        bool IsInLava = false;
    };

    void Enlist(Game::ActorHealth& health);
    void WatchForStall(Fighter& bot);
    void WatchDeeds(Fighter& bot);
    /// Dead bots too: death leaves them idle.
    std::optional<Game::EnemyStates> NoteState(const Fighter& bot);
    void Digest(float number);

    std::vector<Fighter> _fighters;
    bool _isRunning = false;
};

} // namespace Drive
