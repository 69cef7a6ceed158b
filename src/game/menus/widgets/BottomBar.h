#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {
class GameEvent;
class SfxPlayer;
} // namespace Torvelin

namespace Game {

class ChapterUnlockableSo;

/// One button of the bottom bar, on a block whose width is a share of the bar's.
class BottomButtonFeedback final : public Engine::Component {
public:
    static inline Engine::Static<Engine::Signal<BottomButtonFeedback&>> OnAnyButtonSelected;

    bool IsSelected = false;
    bool SelectDefault = false;
    Engine::Ref<Engine::Transform> IconPivot; ///< Grows while selected.
    bool IsUnlockable = false;
    ChapterUnlockableSo* UnlockableData = nullptr;
    Torvelin::GameEvent* OnClickedEvent = nullptr;
    Engine::Signal<> OnClickedWhenLocked;
    Engine::Ref<Torvelin::SfxPlayer> ClickSfxPlayer;
    std::vector<Engine::Ref<Engine::SceneObject>> SelectedObjects; ///< Shown only while selected.

    /// Raises the one event or the other; it does not select.
    void OnClick();
    void Select();
    void Deselect();
    void SetBlockSize(float size);

private:
    void Created() override;
    void ShowSelection();

    Engine::Tween _widthTween;
};

/// Widens the selected one of the buttons below it, and deselects the others.
class BottomBarButtons final : public Engine::Component {
public:
    float SelectedButtonRelevantWidth = 0.3f; ///< A share of the bar.

    /// The share of each of the others.
    float OriginalWidth() const;

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void ButtonSelected(BottomButtonFeedback& selected);

    std::vector<Engine::Ref<BottomButtonFeedback>> _bottomButtons;
};

} // namespace Game
