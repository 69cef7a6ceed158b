#include "content/roulette/Maps.h"

#include "content/SceneIndex.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/render/Sprite.h"
#include "game/battle/roulette/MapLibrary.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// Seconds that the player waits on the roulette for a battle.
constexpr Bounds<float> WAIT{0.0f, 30.0f};
/// Pixels a second of the strip of maps. The strip is wound on by whole cards, so a wild speed takes a wild time.
constexpr Bounds<float> TOP_SPEED{100.0f, 100'000.0f};

Static<MapAssets> assets;

MapSo& ReadMap(const AssetNode& node, const std::string& name)
{
    auto& map = node.Define<MapSo>(name);
    map.MapName = name;
    map.MapSceneIndex = BuildIndex(node["Scene"].Enum<SceneIndex>());
    node["Scene"].Check(map.MapSceneIndex >= BuildIndex(SceneIndex::Arena1), "an arena");
    map.Icon = node["Icon"].Reference<Sprite>();
    map.UnlockableSo = node["Unlockable"].Reference<UnlockableMap>();
    return map;
}

void ReadRoulette(const AssetNode& root)
{
    bool isAnyOpenAtFirst = false;
    for (const auto& [name, node] : root["Maps"].Fields()) {
        MapSo& map = ReadMap(node, name);
        assets->Library->Maps.push_back(&map);
        isAnyOpenAtFirst |= map.UnlockableSo != nullptr && map.UnlockableSo->ChapterNo == 1;
    }
    root["Maps"].Check(isAnyOpenAtFirst, "a map that the first chapter opens");
    assets->SpinSeconds = ReadFloat(root["SpinSeconds"], WAIT);
    assets->TopSpeed = ReadFloat(root["TopSpeed"], TOP_SPEED);
    assets->BeginDelay = ReadFloat(root["BeginDelay"], WAIT);
    assets->LoadDelay = ReadFloat(root["LoadDelay"], WAIT);
}

} // namespace

const MapAssets& Maps() { return *assets; }

void LoadMaps(AssetLoader& loader)
{
    assets->Library = &Assets::Add<MapLibrary>("Maps");
    loader.ReadFile("data/roulette.json", ReadRoulette);
}

} // namespace Content
