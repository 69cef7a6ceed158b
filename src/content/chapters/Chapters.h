#pragma once

#include "content/wiring/Wiring.h"

namespace Engine {
class AssetLoader;
}

namespace Game {
class ChapterLibrary;
class UnlockableMeta;
} // namespace Game

namespace Content {

/// The chapters and what they open (assets/data/chapters.json). Unlockables are also found by their keys there.
struct ChapterAssets {
    Game::ChapterLibrary* Library = nullptr;
    Torvelin::IntRef* CurrentChapterIndex = NewAsset<Torvelin::IntRef>("CurrentChapterIndex", 1); ///< From 1.
    Torvelin::BoolRef* IsTutorialLevel = NewAsset<Torvelin::BoolRef>("IsTutorialLevel"); ///< No win counts while set.

    Game::UnlockableMeta* Store = nullptr;
    Game::UnlockableMeta* SkillTower = nullptr;
    Game::UnlockableMeta* DailyReward = nullptr;
    Game::UnlockableMeta* Missions = nullptr;
    Game::UnlockableMeta* Mining = nullptr;
};

const ChapterAssets& Chapters();
/// After the progression's assets.
void LoadChapters(Engine::AssetLoader& loader);

/// Loads and saves the chapters, and counts each BattleEvents().Won. For the first scene only.
void AddChapterService();

/// Fires when `object` is enabled with the feature open, and when the feature opens while it is.
Engine::Signal<>& OnUnlocked(Engine::SceneObject& object, Game::UnlockableMeta* feature);

} // namespace Content
