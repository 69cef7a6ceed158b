#pragma once

#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
}

namespace Game {

class ChapterUnlockableSo;

/// One arena, as the roulette knows it.
class MapSo final : public Engine::Asset {
public:
    int MapSceneIndex = 0;
    Engine::Sprite* Icon = nullptr;
    std::string MapName;
    ChapterUnlockableSo* UnlockableSo = nullptr;

    /// Whether it is newly opened, so that the next spin must land on it.
    bool ForceSelectMap() const;
    /// Saves that it has been landed on.
    void ClearForceSelectMap() const;
    void LoadMap() const;
};

/// Every arena.
class MapLibrary final : public Engine::Asset {
public:
    std::vector<MapSo*> Maps;

    std::vector<MapSo*> GetUnlockedMaps() const;
};

} // namespace Game
