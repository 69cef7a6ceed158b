/*
 * A click only raises events, while Select animates the button and announces it through the static
 * OnAnyButtonSelected. The bar listens to that signal, widens the announced button, and deselects
 * and narrows the others. Select and Deselect share IsSelected, from which ShowSelection sets the
 * extra objects.
 */
#include "game/menus/widgets/BottomBar.h"

#include "engine/ui/UiBlock.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "torvelin/audio/SfxPlayer.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/haptics/Haptics.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

constexpr float TWEEN_SECONDS = 0.15f;
constexpr float SELECTED_ICON_SCALE = 1.5f;
constexpr float SELECT_OVERSHOOT = 3.0f;

} // namespace

void BottomButtonFeedback::OnClick()
{
    // UnlockableData is required only of a button marked as unlockable.
    if (IsUnlockable && !Require(UnlockableData, "UnlockableData").IsUnlocked) {
        OnClickedWhenLocked.Invoke();
    } else if (OnClickedEvent != nullptr) {
        OnClickedEvent->Raise(&GetObject());
    }
}

void BottomButtonFeedback::Select()
{
    // Selecting a selected button again repeats no sound, haptics or signal.
    if (std::exchange(IsSelected, true)) {
        return;
    }
    // A scale tween still running from Deselect would otherwise pull the icon back.
    Tweens::Kill(*IconPivot);
    Tweens::Scale(*IconPivot, SELECTED_ICON_SCALE, TWEEN_SECONDS).SetEase(Ease::OutBack, SELECT_OVERSHOOT);
    ShowSelection();
    Haptics::Trigger(HapticPreset::LightImpact);
    ClickSfxPlayer->Play();
    // Raised last, so listeners find the button already in its selected state.
    OnAnyButtonSelected->Invoke(*this);
}

void BottomButtonFeedback::Deselect()
{
    IsSelected = false;
    Tweens::Kill(*IconPivot);
    Tweens::Scale(*IconPivot, 1.0f, TWEEN_SECONDS);
    ShowSelection();
}

void BottomButtonFeedback::SetBlockSize(float size)
{
    UiBlock& block = *GetComponent<UiBlock>();
    _widthTween.Kill();
    // Starts from the width as laid out now, so a change of mind in mid-tween goes on without a
    // jump.
    _widthTween = Tweens::Value(block, block.CalculatedSizePercent().X, size, TWEEN_SECONDS,
                                [&block](float share) { block.SetWidth(Length::Percent(share)); });
}

void BottomButtonFeedback::Created()
{
    if (SelectDefault) {
        Select();
    } else {
        // Also hides any SelectedObjects that were left visible in the scene.
        Deselect();
    }
}

void BottomButtonFeedback::ShowSelection()
{
    for (const Ref<SceneObject>& object : SelectedObjects) {
        object->SetActive(IsSelected);
    }
}

float BottomBarButtons::OriginalWidth() const
{
    // With five buttons and a selected share of 0.3, each other gets 0.7 / 4 = 0.175. It takes at
    // least two buttons, as one would make the divisor zero.
    return (1.0f - SelectedButtonRelevantWidth) / static_cast<float>(std::ssize(_bottomButtons) - 1);
}

void BottomBarButtons::Created() { _bottomButtons = GetComponentsInChildren<BottomButtonFeedback>(); }

void BottomBarButtons::Enabled()
{
    BottomButtonFeedback::OnAnyButtonSelected->Connect(*this, &BottomBarButtons::ButtonSelected);
}

void BottomBarButtons::Started()
{
    // A default button may have announced itself in Created, before the bar was connected, so the
    // widths are set from IsSelected here.
    for (const Ref<BottomButtonFeedback>& button : _bottomButtons) {
        if (button->IsSelected) {
            ButtonSelected(*button);
            return;
        }
    }
}

void BottomBarButtons::Disabled()
{
    BottomButtonFeedback::OnAnyButtonSelected->Disconnect(*this, &BottomBarButtons::ButtonSelected);
}

void BottomBarButtons::ButtonSelected(BottomButtonFeedback& selected)
{
    selected.SetBlockSize(SelectedButtonRelevantWidth);
    for (const Ref<BottomButtonFeedback>& button : _bottomButtons) {
        if (button != &selected) {
            button->Deselect();
            button->SetBlockSize(OriginalWidth());
        }
    }
}

} // namespace Game
