#pragma once

#include "game/bots/decisions/HealthPackChooser.h"
#include "game/bots/states/BotStateAction.h"

namespace Game {

/// Sends a bot that stands in the lava out of it.
class LavaLogic final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionUpdate() override;
};

/// Notices that the agent keeps steering for the same one or two points, and asks for a random move.
class PathCheckLogic final : public BotStateAction {
public:
    static constexpr float CHECK_TIME = 1.5f; ///< Seconds.

    using BotStateAction::BotStateAction;
    void ActionStart() override { _timer = 0.0f; }
    void ActionUpdate() override;

private:
    void Remember(Engine::Vector3 steeringTarget);
    int CountDistinctTargets() const;

    std::vector<Engine::Vector3> _latestSteeringTargets;
    float _timer = 0.0f;
};

/// Sends a hurt bot for a health pack.
class GatherHpLogic final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionUpdate() override;

private:
    HealthPackChooser _chooser;
};

/// Answers announced danger with a dodge, as often as the character's skill allows.
class DodgeLogic final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionUpdate() override;

private:
    float _lastDodgeTime = 0.0f;
};

} // namespace Game
