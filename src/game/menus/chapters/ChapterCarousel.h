#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ListView;
class UiBlock;
} // namespace Engine

namespace Game {

class ChapterLibrary;
class ChapterScrollUi;

/// The row of chapter cards. The chapters must be loaded before it is created.
class ChapterPanelController final : public Engine::Component {
public:
    static constexpr float ACTIVE_SCALE = 1.25f;

    Engine::Ref<Engine::Transform> ChapterIconContainer;
    Engine::Prefab ChapterViewPrefab; ///< Its root holds a ChapterScrollUi.
    ChapterLibrary* Library = nullptr;
    Engine::Ref<Engine::UiBlock> ScrollTargetBlock; ///< Lines the cards up about its centre.
    float ChapterViewWidth = 500.0f;

    /// For each card, the layout offset that centres it.
    const std::vector<float>& GetChapterOffsets() const { return _chapterOffsets; }
    void UpdateScales(int currentActiveIndex);
    void CenterCurrentChapter();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void RebindCards();

    std::vector<float> _chapterOffsets;
    std::vector<Engine::Ref<ChapterScrollUi>> _chapterViews;
};

/// Drags the cards with a pointer that comes down anywhere on their screen, short of a panel over it, lets them run on,
/// and snaps to the nearest.
class ChapterPanelScroller final : public Engine::Component {
public:
    static constexpr float INERTIA_DURATION = 0.35f;

    Engine::Ref<ChapterPanelController> PanelController;
    float ScrollSpeed = 1.0f; ///< Multiplied by the frame time: the frame rate keeps the cards under the finger.
    Engine::Ref<Engine::UiBlock> ScrollTargetBlock;
    bool IsScrolling = false;

private:
    void Disabled() override { IsScrolling = false; }
    void Update() override;

    void ReadPointer();
    int ClosestCard() const;
    void MoveBy(float pixels);

    float _snapVelocity = 0.0f;
    Engine::Vector2 _lastMousePosition;
    Engine::Vector2 _lastMouseVelocity;
    float _inertiaTimeRemaining = 0.0f;
};

/// Names the list view of a chapter list.
class ChapterScrollViewController final : public Engine::Component {
public:
    Engine::Ref<Engine::ListView> ListContainer;
};

} // namespace Game
