#pragma once

#include "game/bots/decisions/Candidates.h"
#include "game/bots/states/BotStateAction.h"

namespace Game {

/// Picks a resource for a wandering bot, unless an enemy is upon it.
class FindResourceAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;
    void ActionEnd() override { SetPathRotation(true); }

private:
    // Each drops a target of which it is true.
    void CheckIsGathered();
    void ChekIsTooFar();

    void FindResource();

    Candidates<ResourceInfoData> _possibleResourceContainer;
};

/// Picks a loose item for a wandering bot that has no resource in mind, unless an enemy is upon it.
class FindItemAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;
};

} // namespace Game
