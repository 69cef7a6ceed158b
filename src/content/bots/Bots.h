#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}

namespace Game {
class BotColorLibrary;
class BotDataSo;
class ChapterDifficultiesSo;
} // namespace Game

namespace Content {

/// How much of the detection radius each sensor's box takes.
struct BotSensorScales {
    float Actors = 1.0f;
    /// Keep it small. A bot that picks a resource while its wandering is still locked picks no other until that one is
    /// out of sight.
    float Resources = 1.0f;
    float Items = 1.0f;
    float HealthPacks = 1.0f;
};

/// The numbers of the behaviour tree.
struct BotTreeSettings {
    Engine::Vector2 ChasingTime; ///< Seconds, at the lowest and the highest chasing skill.
    float LavaMargin = 0.0f;     ///< Nearer to the lava than this, it retreats.
    // Seconds for which nothing less urgent interrupts.
    float RetreatTime = 0.0f;
    float DodgeTime = 0.0f;
};

/// What makes a bot (assets/data/bots, assets/Nicknames). Characters are also found by their keys there.
struct BotAssets {
    Game::BotDataSo* Data = nullptr;
    Game::ChapterDifficultiesSo* Difficulties = nullptr;
    Game::BotColorLibrary* Colors = nullptr;
    BotSensorScales SensorScales;
    BotTreeSettings Tree;

    // Both begin to think at BattleEvents().Start.
    Engine::Prefab Rival;     ///< The arenas' bot, with the state machine.
    Engine::Prefab TreeRival; ///< The same with the behaviour tree.
};

const BotAssets& Bots();

/// After the progression's assets and the chapters.
void LoadBots(Engine::AssetLoader& loader);

/// Follows the publisher's difficulty setting. For the first scene only.
void AddDifficultyService();

} // namespace Content
