/*
 * Builds the menu's bottom bar together with the pages it switches between. A tab is selected
 * through its OpenTab event, which other parts of the menu can raise as well, and selection covers
 * both the tab's highlight and its page. Tabs with a feature behind them also get a padlock and
 * keep their dots hidden until the unlock.
 */
#include "content/menu/TabBar.h"

#include "content/audio/Sounds.h"
#include "content/chapters/Chapters.h"
#include "content/menu/FeatureLocks.h"
#include "content/progression/FlyingRewards.h"
#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/widgets/BottomBar.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float ICON_SIZE = 124.0f;
constexpr float ICON_RISE = 36.0f; ///< Above the middle of the tab, to leave room for the name.

/// What sets one tab apart.
struct TabLook {
    MenuTab Tab;
    // Held by reference, so the picture has to outlive the look.
    const Icons::Picture& Icon;
    UnlockableMeta* Feature = nullptr; ///< Null for one that is always open.
    TransformRef* FlyTarget = nullptr; ///< The rewards that fly to it.
};

// Needs a feature that is not null, since a click on the locked tab dereferences it.
void LockBehind(UnlockableMeta* feature, BottomButtonFeedback& feedback, const Ui::Builder& icon, const Dots& dots)
{
    feedback.IsUnlockable = true;
    feedback.UnlockableData = feature;
    feedback.OnClickedWhenLocked.Connect(feedback, [feature] { ShowLockedHint(*feature); });

    const auto padlock = icon.Group("Padlock");
    // A second copy of the tab's own image, tinted dark, so the shade has the icon's outline and
    // not that of a box.
    padlock.Icon(icon.Get<UiBlock2D>().Image, ICON_SIZE).Tint(Theme().Dimmer);
    padlock.Icon(Icons::Lock, 76).At(Align::Center, 26, -20);
    HideOnceUnlocked(padlock, feature);
    ShowOnceUnlocked(dots.Holder, feature);
}

TabParts AddTab(const Ui::Builder& bar, const Ui::Builder& pages, const TabLook& look)
{
    const UiTheme& theme = Theme();
    // The enumerator's name serves three times: Battle gives "BattlePage", "BattleTab" and the
    // visible label. Renaming it changes the text on the screen too.
    const std::string name(EnumName(look.Tab));
    const bool isDefault = look.Tab == MenuTab::Battle;
    const auto page = pages.Group(name + "Page");
    // Has to agree with SelectDefault below, or the bar would start with one tab selected and
    // another page open.
    page.Object().SetActive(isDefault);

    // An equal share as a fraction: five tabs get 0.2 each.
    const auto button = bar.Group(name + "Tab").Width(Length::Percent(1.0f / EnumValues<MenuTab>().size()));
    const auto highlight = button.Card("Highlight", theme.Blue).Margin({4, 4, -26, -theme.CardRadius});
    const auto pivot = button.Group("IconPivot").Size(ICON_SIZE).At(Align::Center, 0, ICON_RISE);
    const auto icon = pivot.Icon(look.Icon, ICON_SIZE);
    button.Label(name, theme.SmallFont).Size(Ui::FILL, 56).At(Align::Bottom, 0, 26);
    // On the icon's corner, however wide the tab: it does not grow with a selected icon.
    const Dots dots = Dots::Add(button);
    dots.Holder.Size(ICON_SIZE).At(Align::Center, 0, ICON_RISE);

    auto& feedback = button.Add<BottomButtonFeedback>();
    feedback.SelectDefault = isDefault;
    feedback.IconPivot = pivot;
    feedback.ClickSfxPlayer = AddUiSfx(button.Object(), SoundEffects::ChangeTab);
    feedback.SelectedObjects = {highlight, page};
    feedback.OnClickedEvent = MenuEvents().OpenTab(look.Tab);
    // Select answers the event and is not tied to the click itself, so a mission that leads to a
    // tab selects it in the same way.
    OnEvent(button.Object(), feedback.OnClickedEvent).Connect(feedback, &BottomButtonFeedback::Select);
    button.OnClick(feedback, &BottomButtonFeedback::OnClick).Get<TorvelinButton>().ClickScaleEffect = false;

    if (look.Feature != nullptr) {
        LockBehind(look.Feature, feedback, icon, dots);
    }
    if (look.FlyTarget != nullptr) {
        MarkFlyTarget(icon.Object(), look.FlyTarget);
    }
    return {page, button, dots};
}

} // namespace

std::vector<TabParts> AddTabBar(const Ui::Builder& screen, const Ui::Builder& pages)
{
    const UiTheme& theme = Theme();
    // Wider and lower than its room, so that only its upper outline shows.
    const auto bar = screen.Panel("BottomBar").Radius(0).Height(theme.BottomBarHeight + theme.Outline).AsRow(0);
    // The padding takes back what the negative margins add at the sides, so the tabs keep to the
    // visible width.
    bar.At(Align::Bottom, 0, -theme.Outline).Margin(Insets::Symmetric(-theme.Outline, 0)).Padding(theme.Outline);
    bar.Add<BottomBarButtons>();

    const RewardFlyTargets& targets = Progression().FlyTargets;
    // The entries of a braced list are evaluated from left to right, which makes this the order of
    // the tabs in the bar as well as in the result.
    return {AddTab(bar, pages, {MenuTab::Store, Icons::UnlockStore, Chapters().Store, targets.Key}),
            AddTab(bar, pages, {MenuTab::Equipment, Icons::TabEquipment, nullptr, targets.Equipment}),
            AddTab(bar, pages, {MenuTab::Battle, Icons::TabBattle}),
            AddTab(bar, pages, {MenuTab::Skills, Icons::UnlockSkills, Chapters().SkillTower}),
            AddTab(bar, pages, {MenuTab::Chapters, Icons::TabChapters})};
}

} // namespace Content
