/*
 * Loads the game's assets in one fixed sequence and then names its scenes; DefineGame hands that
 * sequence to the host as the Install member. The engine's kinds go first, then the content that
 * is built from them, so a loader may rely on those above it and on none below. The report on
 * missing assets comes after the last loader, and scene registration closes the sequence.
 */
#include "content/Install.h"

#include "content/SceneIndex.h"
#include "content/analytics/AnalyticsService.h"
#include "content/audio/Sounds.h"
#include "content/battle/fighters/Fighters.h"
#include "content/battle/scene/Arenas.h"
#include "content/battle/stats/GatheringKit.h"
#include "content/battle/weapons/CombatTexts.h"
#include "content/battle/weapons/Weapons.h"
#include "content/bots/Bots.h"
#include "content/chapters/Chapters.h"
#include "content/daily_reward/DailyRewards.h"
#include "content/missions/MissionAssets.h"
#include "content/progression/Progression.h"
#include "content/roulette/Maps.h"
#include "content/store/StoreAssets.h"
#include "content/tutorial/Tutorials.h"
#include "content/ui/Theme.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/assets/Wanted.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Graphics.h"
#include "engine/services/RemoteSettings.h"

using namespace Engine;

namespace Content {

void LoadEngineAssets(AssetLoader& loader)
{
    LoadRenderAssets(loader);
    LoadAnimationAssets(loader);
    LoadEffectAssets(loader);
    LoadServiceAssets(loader);
}

void Install(AssetLoader& loader)
{
    // A file can only name assets that are loaded before it.
    LoadEngineAssets(loader);
    LoadSounds(loader);
    LoadAnalyticsIds(loader);
    LoadTheme(loader);
    LoadProgression(loader);
    LoadArenas(loader);
    LoadCombatTexts(loader);
    LoadWeapons(loader);
    LoadGathering(loader);
    LoadFighters(loader);
    LoadChapters(loader);
    LoadBots(loader);
    LoadMaps(loader);
    LoadStore(loader);
    LoadDailyRewards(loader);
    LoadMissions(loader);
    LoadTutorials(loader);
    // Last, since any file may hold what the code asks for.
    ReportMissingWanted(loader);

    // Passes the engine one build callback per scene. The scene builders use what the loaders have
    // stored, so a new loader belongs above the report and not after this call.
    RegisterScenes();
}

GameDefinition DefineGame()
{
    return {.Title = "Quorby",
            .Organization = "Torvelin",
            .Version = QUORBY_VERSION,
            .BundleIdentifier = "com.torvelin.quorby",
            .Install = Install};
}

} // namespace Content
