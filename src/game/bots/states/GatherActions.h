#pragma once

#include "game/bots/states/BotStateAction.h"

namespace Game {

/// Walks up to the brain's resource and stands facing it, which sets the tool to work.
class GatherAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;
    void ActionEnd() override { SetPathRotation(true); }
};

/// Walks to the brain's item until that is gone.
class GatherItemAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;
    void ActionEnd() override;
};

/// Walks to the brain's health pack until that is gone or the bot is whole.
class GatherHPAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;

private:
    void HeadForPack() const;
};

} // namespace Game
