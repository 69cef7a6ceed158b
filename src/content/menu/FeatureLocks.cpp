/*
 * Switches parts of the menu when a feature unlocks, and tells the player which chapter opens it.
 * A padlock is a cover that stays until the unlock and answers taps with a hint. Hints travel
 * through the shared MenuEvents().Hint: ShowLockedHint writes the text, and the line built by
 * AddHintLine listens, shows it and hides itself again.
 */
#include "content/menu/FeatureLocks.h"

#include "content/chapters/Chapters.h"
#include "content/menu/MenuEvents.h"
#include "content/ui/Icons.h"
#include "engine/tween/Tween.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

constexpr float HINT_SECONDS = 2.0f;
/// Units above the screen's middle: over the battle page's picture, clear of the chapter's ribbon beneath it.
constexpr float HINT_RISE = 480.0f;

// Puts the object in the opposite state first and flips it on the unlock: with true it starts
// hidden and then shows, with false the reverse. The signal is asked of the parent, since the
// object itself may be inactive while it waits, so the object must have a parent.
void SwitchOnceUnlocked(SceneObject& object, UnlockableMeta* feature, bool isActive)
{
    object.SetActive(!isActive);
    OnUnlocked(*object.Parent(), feature).Connect(object, [&object, isActive] { object.SetActive(isActive); });
}

} // namespace

void AddPadlock(const Ui::Builder& target, std::string name, UnlockableMeta* feature)
{
    const auto cover = target.Shape(std::move(name), Theme().Dimmer, Theme().ButtonRadius).Floating();
    cover.Icon(Icons::Lock, 84);
    // The click effect is off because a cover that changed size would no longer match the block
    // beneath it.
    cover.OnClick([feature] { ShowLockedHint(*feature); }).Get<Torvelin::TorvelinButton>().ClickScaleEffect = false;
    HideOnceUnlocked(cover, feature);
}

void ShowOnceUnlocked(const Ui::Builder& block, UnlockableMeta* feature)
{
    SwitchOnceUnlocked(block.Object(), feature, true);
}

void HideOnceUnlocked(const Ui::Builder& block, UnlockableMeta* feature)
{
    SwitchOnceUnlocked(block.Object(), feature, false);
}

const std::string& FeatureName(const UnlockableMeta& feature)
{
    return Assets::Get<LootRewardSo>(LootRewardSo::PathOf(feature.RewardType)).Name;
}

void ShowLockedHint(const UnlockableMeta& feature)
{
    MenuEvents().Hint->SetValue(Format("Reach Chapter {} to unlock {}", feature.ChapterNo, FeatureName(feature)));
}

void AddHintLine(const Ui::Builder& screen)
{
    const auto line = screen.Shape("Hint", Theme().Ink, INFINITE).Size(Ui::FIT, 130).At(Align::Center, 0, HINT_RISE);
    line.Padding(Insets::Symmetric(56, 0)).PopsIn().Hidden();
    line.Outlined(Theme().GoldText);
    auto& text = line.Label("").Get<TextBlock>();

    SceneObject& object = line.Object();
    // Switching the line off and on replays its pop-in even when it is already showing. The
    // pending hide is killed before a new one starts: a second hint 1.5 seconds after the first
    // stays until 3.5 seconds, where the old timer would have hidden it at 2.
    MenuEvents().Hint->OnValueChanged.Connect(object, [&object, &text] {
        text.SetText(MenuEvents().Hint->Value());
        object.SetActive(false);
        object.SetActive(true);
        Tweens::Kill(text);
        Tweens::DelayedCall(text, HINT_SECONDS, [&object] { object.SetActive(false); });
    });
}

} // namespace Content
