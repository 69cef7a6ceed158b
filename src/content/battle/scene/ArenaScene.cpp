/*
 * Assembles the arena scenes and the loading screen that comes before them. BuildArenaScene puts
 * down the basics, the lava, the world with its loot, the countdown, the HUD and the ending, and
 * brings in the fighters at the end. BuildBattleLoadingScene shows the next arena's picture while
 * that arena's scenery is being prepared. Both find the map from a build index through MapNoOf,
 * and the maps share one layout.
 */
#include "content/battle/scene/ArenaScene.h"

#include "content/battle/BattleShared.h"
#include "content/battle/fighters/Fighters.h"
#include "content/battle/hud/BattleHud.h"
#include "content/battle/hud/EndScreens.h"
#include "content/battle/scene/Arenas.h"
#include "content/battle/scene/BattleParts.h"
#include "content/battle/world/ArenaSkin.h"
#include "content/battle/world/SkinScenery.h"
#include "content/battle/world/World.h"
#include "content/bots/Bots.h"
#include "content/scenes/SceneBasics.h"
#include "content/wiring/Wiring.h"
#include "engine/core/Random.h"
#include "game/battle/flow/ActorSpawner.h"
#include "game/battle/flow/BattleLoading.h"

#include <algorithm>

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// From 1; held to the maps there are.
int MapNoOf(int buildIndex)
{
    // The first arena's index gives 1 and the next gives 2; with three skins, any index past the
    // third arena gives 3 and any before the first gives 1. At least one skin must be loaded,
    // since std::clamp needs an upper bound that is not below the lower.
    return std::clamp(buildIndex - BuildIndex(SceneIndex::Arena1) + 1, 1, static_cast<int>(Arenas().Skins.size()));
}

const ArenaSkin& SkinOf(int buildIndex) { return *Arenas().Skins[MapNoOf(buildIndex) - 1]; }

void AddSpawner(const ArenaLayout& layout)
{
    SceneObject& object = SceneObject::Create("ActorSpawner");
    for (const Footprint& spawn : layout.Spawns) {
        // The count is taken before the child is added, so the names run from SpawnPoint_0.
        const std::string name = Format("SpawnPoint_{}", object.GetTransform().ChildCount());
        object.AddChild(name, spawn.Center).GetTransform().SetLocalRotation(spawn.Rotation());
    }
    auto& spawner = object.Add<ActorSpawner>();
    spawner.PlayerPrefab = Fighters().Player;
    spawner.BotPrefab = Bots().Rival;
    spawner.LevelCompleteEvent = BattleEvents().Won;
    OnEvent(object, BattleEvents().Lost).Connect(spawner, &ActorSpawner::SetGameFail);
}

} // namespace

void BuildArenaScene(SceneIndex scene)
{
    const ArenaLayout& layout = *Arenas().Layout;
    AddBattleBasics();
    AddLava();
    // The loot is placed in what AddWorld returns, so the world is built first.
    AddLoot(AddWorld(layout, MapNoOf(BuildIndex(scene))), layout);
    AddCountdown();
    AddLevelNotices();

    // The standings, the lava timer and the announcements are added to this HUD, which therefore
    // has to exist before them.
    const Ui::Builder hud = AddBattleHud();
    AddStandings(hud);
    AddLavaTimer(hud);
    AddAnnouncements(hud);
    AddBattleEnding();
    // Last: the fighters wake as it does, and expect the rest to be there.
    AddSpawner(layout);
}

void PrepareArena(int buildIndex) { PrepareSkinScenery(*Arenas().Layout, SkinOf(buildIndex)); }

void BuildBattleLoadingScene()
{
    AddSceneBasics();
    const UiTheme& theme = Theme();
    // The picture and the scene to load both come from this one value, so they agree as long as it
    // is set before this scene is built.
    const int arena = BattleValues().NextSceneIndex->Value();
    const ArenaSkin& skin = SkinOf(arena);
    // Started before the screen is put together, because the work is spread over the frames in
    // which the screen is up.
    PrepareArena(arena);

    const auto screen = Ui::Builder::Screen("BattleLoading");
    screen.Backdrop();
    screen.Rays(1500).At(Align::Center, 0, 180);
    screen.Ribbon(skin.AssetName).At(Align::Center, 0, 800).PopsIn();
    screen.Group("Map").At(Align::Center, 0, 180).PopsIn().Icon(skin.Icon, 900).Pulses(0.02f);

    const auto tip = screen.Panel("Tip").Size(theme.PopupWidth, 190).At(Align::Center, 0, -560);
    tip.Padding({60, 60, 0, 0}).Label(Random::Pick(Arenas().Tips)).Size(Ui::FILL, Ui::FILL).Wrapped();

    auto& loading = screen.Add<BattleLoadingScreen>();
    loading.NextSceneIndex = BattleValues().NextSceneIndex;
    // Left-aligned, so that the word stands still as the dots come and go.
    loading.LoadingText =
        screen.Label("Loading", theme.TitleFont).Width(420).TextAlign(Align::Left).At(Align::Bottom, 50, 320);
}

} // namespace Content
