#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <functional>

namespace Game {
class ActorHealth;
}

namespace Drive {

/// What a player knows of the arena: the rivals that are on the screen now, and the things that have been on it.
class Sight {
public:
    using Filter = std::function<bool(const Engine::Collider&)>;

    /// Takes in what the camera shows round `player`.
    void Look(const Game::ActorHealth& player);

    /// The nearest first.
    const std::vector<Engine::Ref<Game::ActorHealth>>& Rivals() const { return _rivals; }

    /// The nearest remembered thing on those layers that `isWanted`; empty when there is none within `reach`.
    Engine::Ref<Engine::Collider> Nearest(Engine::LayerMask layers, float reach, const Filter& isWanted) const;

    /// For good: it could not be reached, or would not be taken.
    void Ignore(Engine::Ref<Engine::Collider> thing);

private:
    Engine::Vector3 _position;
    std::vector<Engine::Ref<Game::ActorHealth>> _rivals;
    std::vector<Engine::Ref<Engine::Collider>> _things;
    std::vector<Engine::Ref<Engine::Collider>> _ignored;
};

} // namespace Drive
