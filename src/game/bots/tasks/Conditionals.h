#pragma once

#include "game/bots/tasks/BotTask.h"

namespace Game::Tasks {

/// The body is under way.
class ActorIsMoving final : public BotConditional {
    Engine::TaskStatus OnUpdate() override;
};

/// An enemy is within the weapon's range.
class CanAttackTarget final : public BotConditional {
public:
    bool CanAttack = false; ///< The latest result.

private:
    Engine::TaskStatus OnUpdate() override;
};

/// The bot is in danger and not dodging yet. It also ends a dodge that is over or has taken too long.
class CanDodge final : public BotConditional {
public:
    bool InDanger = false;
    SharedBool IsDodging;
    float MaxDodgeTime = 2.0f; ///< Seconds.

private:
    Engine::TaskStatus OnUpdate() override;

    float _dodgeTime = 0.0f;
};

/// The nearest sensed resource is within reach. That resource becomes the target, within reach or not.
class CanGatherResource final : public BotConditional {
public:
    bool CanGather = false; ///< The latest result.
    SharedTransform CurrentTarget;

private:
    Engine::TaskStatus OnUpdate() override;
};

/// The agent has nowhere left to go.
class CanReachDestination final : public BotConditional {
    Engine::TaskStatus OnUpdate() override;
};

/// One of the sensors holds a record.
class SightConditional : public BotConditional {
public:
    bool CanSee = false; ///< The latest result.

private:
    Engine::TaskStatus OnUpdate() final;
    virtual bool SensesAnything() const = 0;
};

/// Whether a fighter is in sight.
class CanSeeActor final : public SightConditional {
    bool SensesAnything() const override;
};

/// Whether a health pack is in sight.
class CanSeeHealth final : public SightConditional {
    bool SensesAnything() const override;
};

/// Whether an item is in sight.
class CanSeeItem final : public SightConditional {
    bool SensesAnything() const override;
};

/// Whether a resource is in sight.
class CanSeeResource final : public SightConditional {
    bool SensesAnything() const override;
};

/// The shared target is set, and still there.
class HaveTarget final : public BotConditional {
public:
    SharedTransform CurrentTarget;

private:
    Engine::TaskStatus OnUpdate() override { return StatusOf(static_cast<bool>(*CurrentTarget)); }
};

/// The body has stood for over a second where it last moved.
class IsBotStopped final : public BotConditional {
public:
    SharedBool IsStopped; ///< The latest result for a standing body.

private:
    Engine::TaskStatus OnUpdate() override;

    Engine::Vector3 _lastPosition;
    float _lastTime = 0.0f;
};

/// The body is in the lava, or near it.
class IsInLava final : public BotConditional {
public:
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;
    float MinDistance = 5.0f; ///< From the lava's edge.

private:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Game::Tasks
