#pragma once

#include "engine/core/Vector.h"

namespace Game {

/// How a fighter moves, whoever steers it.
class IMovableActor {
public:
    /// It is being steered, whether or not it gets anywhere.
    virtual bool IsMoving() const = 0;
    /// -1..1 an axis; y is the world's z.
    virtual void SetMoveInput(Engine::Vector2 moveInput) = 0;
    virtual Engine::Vector2 GetMoveInput() const = 0;
    /// Along the ground, in units a second.
    virtual float GetSpeed() const = 0;
    virtual float GetMaxSpeed() const = 0;

protected:
    ~IMovableActor() = default;
};

} // namespace Game
