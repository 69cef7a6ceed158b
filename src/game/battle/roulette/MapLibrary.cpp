/*
 * Tells which arenas are open and whether one must win the next spin, both read from the map's
 * unlockable.
 */
#include "game/battle/roulette/MapLibrary.h"

#include "engine/scene/Scenes.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

using namespace Engine;

namespace Game {

bool MapSo::ForceSelectMap() const
{
    // A null or another kind of unlockable fails the cast and so forces nothing.
    const auto* map = dynamic_cast<const UnlockableMap*>(UnlockableSo);
    return map != nullptr && map->ForceSelectMap;
}

void MapSo::ClearForceSelectMap() const
{
    if (auto* map = dynamic_cast<UnlockableMap*>(UnlockableSo)) {
        map->ForceSelectMap = false;
        map->Save(map->ChapterNo);
    }
}

void MapSo::LoadMap() const { Scenes::Load(MapSceneIndex); }

std::vector<MapSo*> MapLibrary::GetUnlockedMaps() const
{
    std::vector<MapSo*> unlocked = Maps;
    // Filters a copy, so Maps itself stays whole.
    std::erase_if(unlocked, [](const MapSo* map) { return !Require(map->UnlockableSo, "UnlockableSo").IsUnlocked; });
    return unlocked;
}

} // namespace Game
