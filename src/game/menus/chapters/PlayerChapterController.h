#pragma once

#include "engine/save/SavedState.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {
class BoolRef;
class GameEvent;
class IntRef;
} // namespace Torvelin

namespace Game {

class ChapterLibrary;

/// Loads the chapters when it starts, counts the wins, and saves on focus loss, on pause, as it goes and at the end of
/// the frame in which the current chapter changes.
class PlayerChapterController final : public Torvelin::TorvelinSingletonPersistent<PlayerChapterController> {
public:
    static constexpr std::string_view CURRENT_CHAPTER_SAVE_KEY = "CurrentChapter";

    Torvelin::IntRef* CurrentChapterIndex = nullptr; ///< The library's.
    ChapterLibrary* Library = nullptr;
    Torvelin::GameEvent* LevelCompletedEvent = nullptr;
    Torvelin::BoolRef* IsTutorialLevel = nullptr;

    /// Does nothing before the saved chapters are loaded.
    void SaveCurrentChapter();

private:
    void Started() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;
    void Destroyed() override { SaveCurrentChapter(); }

    void LoadCurrentChapter();
    void CheckOlderChapters();
    void TryUnlockNextChapter();
    void OnLevelCompleted();

    bool _isLoaded = false;
    Engine::SavedState _unsaved{[this] { SaveCurrentChapter(); }};
};

} // namespace Game
