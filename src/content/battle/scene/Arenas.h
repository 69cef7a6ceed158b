#pragma once

#include "game/battle/lava/ShrinkTimeController.h"

namespace Engine {
class AssetLoader;
class AssetNode;
} // namespace Engine

namespace Content {

class ArenaLayout;
class ArenaSkin;

/// How the lava closes in.
struct LavaPlan {
    float StartRadius = 0.0f;
    float TotalTime = 0.0f; ///< Seconds, the waits included.
    std::vector<Game::LavaShrinkStep> Steps;

    /// Checks that it starts outside the arena, only shrinks, and leaves time for that.
    static LavaPlan Read(const Engine::AssetNode& node, float arenaRadius);
};

/// How the battle is seen; see Game::RangeFraming.
struct CameraPlan {
    float Pitch = 0.0f;
    float FieldOfView = 0.0f;
    float Damping = 0.0f;
    float LeastHalfWidth = 0.0f;
    float RangeMargin = 0.0f;
    float CloseUp = 1.0f; ///< The zoom as a battle begins and ends.
};

/// The arenas and the course of a battle: assets/arenas and assets/data/battle/arena.json.
struct ArenaAssets {
    ArenaLayout* Layout = nullptr; ///< Of all three arenas. Other layouts are found by their files' names.
    std::vector<ArenaSkin*> Skins; ///< Map 1 first.
    int Countdown = 0;
    LavaPlan Lava;
    CameraPlan Camera;
    float EndDelay = 0.0f; ///< Seconds from the deciding blow to the end screen, in which the last pick-ups land.
    /// Of a jump in a path, against the same way on foot. Below 1, bots like the jump better.
    float PadCostFactor = 1.0f;
    std::vector<std::string> Tips;
};

const ArenaAssets& Arenas();
/// After the models and the materials.
void LoadArenas(Engine::AssetLoader& loader);

} // namespace Content
