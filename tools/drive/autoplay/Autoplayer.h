#pragma once

#include "drive/autoplay/Sight.h"
#include "drive/autoplay/Thumb.h"

#include <optional>

namespace Game {
class EnemyDetector;
class ResourceDetector;
} // namespace Game

namespace Drive {

/// Plays one fighter as a fair, decent player would: with the joystick alone, by what the screen shows, and no quicker
/// than a hand. It does not dodge.
class Autoplayer {
public:
    /// Frames between two decisions.
    static constexpr int REACTION_FRAMES = 10;

    Autoplayer(Driver& driver, Game::ActorHealth& player);

    /// Looks about and makes up its mind.
    void Decide();
    /// Every frame: moves the thumb.
    void Steer();
    void LetGo() { _thumb.Lift(); }

private:
    /// What it is doing until the next decision.
    struct Intent {
        std::optional<Engine::Vector3> Destination; ///< Without one it stands, and so shoots or gathers.
        Engine::Ref<Engine::Collider> Thing;        ///< What it is after, if that is a thing.
    };
    using Urge = std::optional<Intent>;

    // The urges, strongest first. Decide follows the first that answers.
    Urge EscapeLava();
    Urge FollowMarker();
    Urge Heal();
    Urge Fight();
    Urge PickUp();
    Urge Gather();
    Urge Hunt();
    Urge Explore();

    Engine::Vector3 Position() const;
    bool IsSafe(Engine::Vector3 point, float margin) const;
    bool IsWorthGathering(const Engine::Collider& thing) const;
    bool IsAtToolsReach(const Engine::Collider& thing) const;
    bool HasClearShot(const Game::ActorHealth& rival) const;
    Urge Fetch(Engine::LayerMask layers, float reach, const Sight::Filter& isWanted) const;
    void Follow(const Intent& intent);
    void WatchProgress();

    Driver& _driver;
    Thumb _thumb;
    Sight _sight;
    Engine::Ref<Game::ActorHealth> _player;
    Engine::Ref<Game::EnemyDetector> _enemies;
    Engine::Ref<Game::ResourceDetector> _resources;

    Intent _intent;
    float _intentSince = 0.0f;
    std::vector<Engine::Vector3> _way; ///< The corners still ahead, the next one last.
    std::optional<Engine::Vector3> _exploring;
    bool _isEscaping = false;

    Engine::Vector3 _lastProgress; ///< Where it was when it last got on, and when.
    float _lastProgressTime = 0.0f;
    float _detourUntil = 0.0f;
};

} // namespace Drive
