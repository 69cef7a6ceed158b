#pragma once

#include "content/wiring/Wiring.h"
#include "game/menus/missions/MissionNotify.h"

namespace Engine {
class AssetLoader;
}

namespace Game {
class MissionLibrary;
class MissionRewardHolder;
} // namespace Game

namespace Content {

/// The missions and their chests (assets/data/missions.json). A mission is also found by its save key.
struct MissionAssets {
    static constexpr int CHEST_COUNT = 5;

    Game::MissionLibrary* Library = nullptr;
    Game::MissionRewardHolder* DailyChests = nullptr;
    Game::MissionRewardHolder* WeeklyChests = nullptr;

    Game::MissionFlags Flags{
        NewAsset<Torvelin::BoolRef>("CanClaimDailyMission"), NewAsset<Torvelin::BoolRef>("CanClaimWeeklyMission"),
        NewAsset<Torvelin::BoolRef>("HaveClaimableDailyChest"), NewAsset<Torvelin::BoolRef>("HaveClaimableWeeklyChest"),
        NewAsset<Torvelin::BoolRef>("HaveRewardedMission")};
    Torvelin::GameEvent* OnAnyClaimed = NewEvent("OnAnyMissionClaimed");
    Torvelin::GameEvent* OnAnyCompleted = NewEvent("OnAnyMissionCompleted");
    Torvelin::GameEvent* ClosePanel = NewEvent("Close_MissionPanel");
    Torvelin::TransformRef* BadgeTarget = NewAsset<Torvelin::TransformRef>("BadgeFlyTarget");
};

const MissionAssets& Missions();

/// After the progression's assets.
void LoadMissions(Engine::AssetLoader& loader);

/// Loads, resets and saves the missions, and counts their deeds in whichever scene they happen. For the first scene
/// only.
void AddMissionService();

} // namespace Content
