/*
 * Reads the daily and weekly missions with their chests from a data file, and sets up the service
 * that counts their progress. While reading, missions are also grouped by the deed they count. The
 * service later makes one tracker for a group and ties it to the event of that deed, so
 * LoadMissions has to run before AddMissionService.
 */
#include "content/missions/MissionAssets.h"

#include "content/battle/BattleShared.h"
#include "content/chapters/Chapters.h"
#include "content/files/ValueReaders.h"
#include "content/menu/MenuEvents.h"
#include "content/menu/RewardRecipes.h"
#include "content/mining/Mining.h"
#include "content/progression/Progression.h"
#include "content/store/StoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "game/menus/missions/MissionDataSo.h"
#include "game/menus/missions/MissionRewardController.h"
#include "game/menus/missions/MissionRewardData.h"
#include "game/menus/missions/MissionSaveLoadController.h"
#include "game/menus/missions/MissionTrackers.h"

#include <map>

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// Deeds that a mission asks for.
constexpr Bounds<int> REQUIRED{1, 1'000'000};

/// What a mission counts.
enum class Deed { Login, Battle, Win, Kill, Crate, Upgrade, Mining, MissionClaim, Video };
// These names are what the data file writes under "Counts". A new deed belongs in the enum, in
// this list and in EventsOf.
ENGINE_ENUM_NAMES(Deed, Login, Battle, Win, Kill, Crate, Upgrade, Mining, MissionClaim, Video)

struct DeedEvents {
    GameEvent* Done = nullptr; ///< Null for the two that a component of their own counts.
    GameEvent* GoTo = nullptr; ///< Leads to where the deed is done.
};

Static<MissionAssets> assets;
// Filled by ReadMission and read by AddMissionService. The missions themselves are assets, and the
// lists just point to them.
Static<std::map<Deed, MissionList>> missionsByDeed;

// Gives the event that counts a deed and the one that leads to it. The switch names each deed and
// has no default, so a compiler can warn about a new one that was forgotten. Login and Video yield
// two nulls.
DeedEvents EventsOf(Deed deed)
{
    switch (deed) {
    case Deed::Battle:
        return {BattleEvents().Ended, MenuEvents().OpenTab(MenuTab::Battle)};
    case Deed::Win:
        return {BattleEvents().Won, MenuEvents().OpenTab(MenuTab::Battle)};
    case Deed::Kill:
        return {BattleEvents().PlayerKill, MenuEvents().OpenTab(MenuTab::Battle)};
    case Deed::Crate:
        return {Store().OnAnyCrateOpen, MenuEvents().OpenTab(MenuTab::Store)};
    case Deed::Upgrade:
        return {Progression().OnAnyEquipmentLevelUp, MenuEvents().OpenTab(MenuTab::Equipment)};
    case Deed::Mining:
        // Open goes through the feature's lock, so a locked mine answers with its hint.
        return {Mining().Claimed, Mining().Open};
    case Deed::MissionClaim:
        return {assets->OnAnyClaimed, nullptr};
    case Deed::Login:
    case Deed::Video:
        break;
    }
    return {};
}

MissionDataSo& ReadMission(const AssetNode& node, std::set<std::string>& saveKeys)
{
    // The key also names the asset. The set is shared by the daily and the weekly list, so a key
    // may not appear in both.
    const std::string saveKey = ReadUniqueName(node["SaveKey"], saveKeys);
    const auto deed = node["Counts"].Enum<Deed>();
    auto& mission = Assets::Add<MissionDataSo>(saveKey);
    mission.InfoData = {.Description = node["Description"].Text(),
                        .Reward = node["Badges"].IntIn(1, MissionRewardController::MAX_PROGRESS),
                        .SaveKey = saveKey,
                        .GoToMissionEvent = EventsOf(deed).GoTo,
                        .IsRewardedMission = deed == Deed::Video};
    mission.ProgressData.RequiredCount = ReadInt(node["Required"], REQUIRED);
    // The same event for all missions, and also the one that MissionClaim missions count.
    mission.OnAnyMissionClaimed = assets->OnAnyClaimed;
    mission.OnAnyMissionCompleted = assets->OnAnyCompleted;
    (*missionsByDeed)[deed].push_back(&mission);
    return mission;
}

void ReadSet(const AssetNode& node, MissionList& missions, MissionRewardHolder& chests, std::set<std::string>& saveKeys)
{
    int badges = 0;
    int videos = 0;
    for (const AssetNode& entry : node["Missions"].Items()) {
        // The reference points into the asset and not into the vector, so it stays valid when the
        // vector grows.
        const MissionInfoData& info = missions.emplace_back(&ReadMission(entry, saveKeys))->InfoData;
        badges += info.Reward;
        videos += info.IsRewardedMission ? 1 : 0;
    }
    // With a MAX_PROGRESS of 100, five missions of 20 badges pass and four, with 80, are refused,
    // since the last chest could then never be reached.
    node["Missions"].Check(badges >= MissionRewardController::MAX_PROGRESS, "enough badges for the last chest");
    node["Missions"].Check(videos <= 1, "at most one video mission, since the cards share a placement");

    for (const AssetNode& chest : node["Chests"].Items()) {
        chests.MissionChests.push_back(ReadRewardRecipe(chest));
    }
    node["Chests"].Check(std::ssize(chests.MissionChests) == MissionAssets::CHEST_COUNT,
                         Format("{} chests", MissionAssets::CHEST_COUNT));
}

} // namespace

const MissionAssets& Missions() { return *assets; }

void LoadMissions(AssetLoader& loader)
{
    assets->Library = NewAsset<MissionLibrary>("Missions");
    assets->DailyChests = NewAsset<MissionRewardHolder>("DailyChests");
    assets->WeeklyChests = NewAsset<MissionRewardHolder>("WeeklyChests");
    loader.ReadFile("data/missions.json", [](const AssetNode& root) {
        std::set<std::string> saveKeys;
        ReadSet(root["Daily"], assets->Library->DailyMissions, *assets->DailyChests, saveKeys);
        ReadSet(root["Weekly"], assets->Library->WeeklyMissions, *assets->WeeklyChests, saveKeys);
    });
}

void AddMissionService()
{
    SceneObject& object = SceneObject::Create("MissionService");
    auto& service = object.Add<MissionSaveLoadController>();
    service.Library = assets->Library;
    service.DailyRewardHolder = assets->DailyChests;
    service.WeeklyRewardHolder = assets->WeeklyChests;

    // Straight after the resets, which also happen once a launch. A login that a scene counted after midnight would
    // go to the old day's mission, and be missing from the new day's.
    auto& login = object.Add<LoginMission>();

    // All missions of a deed share one tracker: three that count kills hang on a single connection
    // to the kill event.
    for (const auto& [deed, missions] : *missionsByDeed) {
        GameEvent* done = EventsOf(deed).Done;
        // Login has no event but is counted through LoginMission below. That leaves Video, which
        // gets no tracker here.
        if (done == nullptr && deed != Deed::Login) {
            continue;
        }
        // The tutorial condition below covers all deeds that come from an event, crates and
        // upgrades included, and not just battles. Login is connected without it.
        auto& tracker = object.Add<MissionTracker>();
        tracker.TargetMission = missions;
        // The practice fight is no battle, for the missions as for the chapters.
        (done != nullptr ? OnEventUnless(object, done, Chapters().IsTutorialLevel) : login.OnLogin)
            .Connect(tracker, &MissionTracker::IncreaseProgress);
    }
}

} // namespace Content
