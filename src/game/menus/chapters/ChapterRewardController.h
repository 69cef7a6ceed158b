#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class GameEvent;
class TorvelinStepperBar;
} // namespace Torvelin

namespace Game {

class ChapterLibrary;
class ChapterSo;

/// The current chapter's win bar with its chests, and the advance that claiming the last of them sets off.
class ChapterRewardController final : public Engine::Component {
public:
    ChapterLibrary* Library = nullptr;
    Engine::Ref<Torvelin::TorvelinStepperBar> WinProgressBar;
    Engine::Prefab RewardChestPrefab; ///< Its root holds a ChapterRewardChest.
    Engine::Prefab BlankPrefab;       ///< For a win that earns no chest.
    Engine::Ref<Engine::Transform> ChestHolderTransform;
    Engine::Ref<Engine::TextBlock> ChapterCurrentWinCountTextBlock;
    Torvelin::GameEvent* LevelComplete = nullptr; ///< Not read: wins are counted by PlayerChapterController.
    Torvelin::GameEvent* ChapterRewardPanelWillOpen = nullptr;
    Torvelin::GameEvent* OpenMainMenuNonInteractableOverlay = nullptr;
    Torvelin::GameEvent* CloseMainMenuNonInteractableOverlay = nullptr;

    ChapterSo& CurrentChapter() const;
    /// After the chapter's last chest, has the payment of the pending rewards advance the chapter.
    void OnRewardClaimed();
    /// Queues the news of what the current chapter opened.
    void TryAddNextUnlockableRewards();
    /// Calls off that advance.
    void ClearListeners();

private:
    void Created() override;
    void Started() override { UpdateUI(); }

    void UpdateUI();
    void SpawnChests();

    std::vector<Engine::Ref<Engine::SceneObject>> _steps; ///< A chest or a blank for each win.
};

} // namespace Game
