#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class GameEvent;
class HealthCore;
} // namespace Torvelin

namespace Game {

/// Puts the player on one of its children and a bot on each of the others, and declares the win when no bot is left.
class ActorSpawner final : public Engine::Component {
public:
    // The root of each holds an ActorHealth.
    Engine::Prefab BotPrefab;
    Engine::Prefab PlayerPrefab;
    // For GeneratePoints only.
    float SpawnRadius = 0.0f;
    int BotCount = 0;
    Torvelin::GameEvent* LevelCompleteEvent = nullptr;
    bool DebugMode = false;

    /// Wire to the level-fail event: a lost battle can no longer be won.
    void SetGameFail() { _isGameFail = true; }
    /// For authoring: replaces the children by a ring of points that face its centre.
    void GeneratePoints();

private:
    void Created() override;
    void OnBotDeath(Torvelin::HealthCore& bot);

    int _aliveBotCount = 0;
    bool _isGameFail = false;
};

} // namespace Game
