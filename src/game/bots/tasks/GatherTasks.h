#pragma once

#include "game/bots/decisions/Candidates.h"
#include "game/bots/decisions/HealthPackChooser.h"
#include "game/bots/tasks/BotTask.h"

namespace Game::Tasks {

/// Sends a hurt bot for a health pack, and then runs for a second before it thinks again.
class CollectHpDecision final : public TargetingAction {
public:
    Engine::Ref<HealthCollectible> SelectedItem;
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;

private:
    Engine::TaskStatus OnUpdate() override;

    HealthPackChooser _chooser;
    bool _isCollecting = false;
    float _collectBeginTime = 0.0f;
};

/// Sends the bot for the nearest loose item.
class SelectItemDecision final : public TargetingAction {
public:
    Engine::Ref<ItemObject> SelectedItem;
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;

private:
    Engine::TaskStatus OnUpdate() override;
};

/// Sends the bot to a resource, and then runs until that is gathered or the bot has stood for half a second in all.
class SelectResourceDecision final : public TargetingAction {
public:
    Engine::Ref<ResourceObject> SelectedResource;
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;

private:
    Engine::TaskStatus OnUpdate() override;

    void DropSelection();
    bool HasWaitedTooLong();

    Candidates<ResourceInfoData> _candidates;
    float _waitTime = 0.0f;
    bool _isMoveToResource = false;
    float _decisionTime = 0.0f;
};

} // namespace Game::Tasks
