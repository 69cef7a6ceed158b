/*
 * Puts together the missions' popup, the controllers behind it and the side button that opens it.
 * The panel controller sits on the popup's root and switches the list between daily and weekly
 * missions, while the reward controller sits on the menu's logic object and drives the badge bar
 * with its chests. The components learn of each other through references set here, through the
 * events of Missions() and through the flags they share. The builders for the tabs, the bar and
 * the list run in that order, and the tab handlers use the list that the last of them makes.
 */
#include "content/missions/MissionPanel.h"

#include "content/audio/Sounds.h"
#include "content/chapters/Chapters.h"
#include "content/menu/MenuScreen.h"
#include "content/menu/RewardBubble.h"
#include "content/missions/MissionAssets.h"
#include "content/missions/MissionCard.h"
#include "content/progression/FlyingRewards.h"
#include "content/ui/Icons.h"
#include "content/ui/Popup.h"
#include "engine/ui/ListView.h"
#include "game/menus/missions/MissionPanelController.h"
#include "game/menus/missions/MissionRewardChest.h"
#include "game/menus/missions/MissionRewardController.h"
#include "game/menus/missions/MissionRewardData.h"
#include "torvelin/bars/TorvelinProgressBar.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;
using Content::Ui::FILL;

namespace Content {

namespace {

constexpr float BAR_WIDTH = 760.0f;
constexpr float CHEST_SIZE = 148.0f;
constexpr float LIST_HEIGHT = 1370.0f;
/// Leaves a claimed card in its place while its badges fly off.
constexpr float RESORT_DELAY = 0.5f;

/// Adds a component that reads or writes the five flags.
template <class T>
T& AddWithFlags(SceneObject& object)
{
    // The cast picks out the component's MissionFlags base, so the assignment sets the five flags
    // and leaves its other fields alone. T has to derive from MissionFlags.
    T& component = object.Add<T>();
    static_cast<MissionFlags&>(component) = Missions().Flags;
    return component;
}

void AddTabs(const Builder& row, MissionPanelController& panel)
{
    const auto daily = row.Button("DailyMissions", "Daily").Size(FILL, Theme().Touch);
    const auto weekly = row.Button("WeeklyMissions", "Weekly").Size(FILL, Theme().Touch);
    daily.OnClick(panel, &MissionPanelController::ActivateDailyMissions);
    weekly.OnClick(panel, &MissionPanelController::ActivateWeeklyMissions);

    // Runs on a tab event, not now: MissionContainer is set later, in AddList, so neither tab may
    // be activated before the whole panel is built.
    const auto select = [&panel](const Builder& selected, const Builder& other) {
        selected.Paint(Theme().Yellow);
        other.Paint(Theme().Card);
        panel.MissionContainer->ScrollToIndex(0);
    };
    // Copies the builders and the selector, which are locals of this function. The panel itself is
    // held by reference and is also named as the connection's receiver.
    panel.OnDailyTabActivated.Connect(panel, [=] { select(daily, weekly); });
    panel.OnWeeklyTabActivated.Connect(panel, [=] { select(weekly, daily); });

    auto& notify = AddWithFlags<MissionTabNotifyController>(row.Object());
    const Dots dailyDots = Dots::Add(daily);
    notify.DailyTabRedNotify = dailyDots.Red;
    notify.DailyTabPinkNotify = dailyDots.Pink;
    notify.WeeklyTabRedNotify = weekly.Dot();
}

MissionRewardChest& AddChest(const Builder& bar, int index, MissionRewardController& badges)
{
    // The rules' own data works out the target from the index, so the chest's place on the bar and
    // the progress it asks for come from one number.
    const int target = MissionRewardChestData{.Index = index}.TargetBadge();
    // The chest stands at the same share of the bar's width as its target is of the full progress:
    // a target of half of MAX_PROGRESS gives 760 * 0.5 = 380, a quarter gives 190.
    const float x = BAR_WIDTH * static_cast<float>(target) / MissionRewardController::MAX_PROGRESS;
    const auto place = bar.Group(Format("BadgeChest{}", index + 1)).Size(CHEST_SIZE).Pin(Align::Left, x, 84);
    auto& chest = place.Add<MissionRewardChest>();
    chest.TargetBadge = target;
    chest.RewardController = badges;
    chest.ResultPanelOpen = MenuEvents().OpenChestResults;

    const auto glow = place.Group("ReadyForClaim");
    glow.Icon(Icons::Halo, 250).Tint(Theme().GoldText).Pulses(0.12f);
    glow.Rays(280);
    chest.ReadyForClaimFx = glow;
    chest.ChestIcon = place.Icon(Icons::ChapterChest, CHEST_SIZE);
    chest.ClaimedChestIcon = place.Icon(Icons::ChapterChestEmpty, CHEST_SIZE);
    chest.BadgeTextBlock = place.Label("").Pin(Align::Bottom, 0, -76);

    const auto claim = place.Group("ClaimBadgeChest").OnClick(chest, &MissionRewardChest::Claim);
    // The dot is switched on for good. It is a child of the claim group, so it comes and goes with
    // that group and needs no flag of its own.
    claim.Dot().Object().SetActive(true);
    chest.ClaimButton = claim;

    const auto bubble = AddRewardBubble(place, chest);
    chest.InfoPanel = bubble;
    chest.InfoButton = place.Group("BadgeChestInfo").Opens(bubble);
    return chest;
}

void AddBadgeBar(const Builder& body, MissionRewardController& badges)
{
    const auto card = body.Card("Badges").Height(360);
    const auto timer = card.Row("Timer", 12).At(Align::Top, 0, -14);
    timer.Icon(Icons::Clock, 52);
    timer.Label("New missions in", Theme().SmallFont).Tint(Theme().MutedText);
    badges.RemainingTimeTextBlock = timer.Label("", Theme().SmallFont).Tint(Theme().GoldText);

    const auto bar = card.Bar("BadgeBar", Theme().Yellow).Width(BAR_WIDTH).At(Align::Center, -4, -70);
    badges.ProgressBar = bar;
    // The mission cards give this same BadgeTarget to their flying badges, so the icon at the
    // bar's left end is where they land.
    MarkFlyTarget(bar.Icon(Icons::Badge, 130).Pin(Align::Left, -24).Object(), Missions().BadgeTarget);
    for (int index = 0; index < MissionAssets::CHEST_COUNT; ++index) {
        // Chests are added by rising index, so a chest's position in the list matches the index
        // its target came from. Their objects are named from 1: BadgeChest1 to BadgeChest5.
        badges.Chests.emplace_back(AddChest(bar, index, badges));
    }
}

void AddList(const Builder& body, MissionPanelController& panel)
{
    const auto list = body.Group("MissionList").Height(LIST_HEIGHT).AsColumn(20).Padding({.Bottom = Theme().Lip});
    panel.MissionContainer = list.Scrolling().Add<ListView>();
    panel.MissionContainer->ItemPrefabs = {MissionCardTemplate()};
    // A video pays only a button that is enabled, however the list has been scrolled meanwhile.
    panel.MissionContainer->KeepsAllItems = true;

    SceneObject& object = body.Object();
    // The sound plays as soon as a mission is claimed, while the resort below waits for
    // RESORT_DELAY.
    OnEvent(object, Missions().OnAnyClaimed).Connect(AddUiSfx(object, SoundEffects::LevelUpClaim), &SfxPlayer::Play);
    for (GameEvent* change : {Missions().OnAnyClaimed, Missions().OnAnyCompleted}) {
        OnEvent(object, change, RESORT_DELAY).Connect(panel, &MissionPanelController::Resort);
    }
}

} // namespace

void AddMissionPanel(const MenuScreen& menu)
{
    const auto popup = Ui::Popup::Add(menu.Popups, "Missions", "Missions");
    SceneObject& root = popup.Root.Object();
    // The listener is on the menu's logic object and the root is only what it switches off. The
    // mission cards raise this event through their controllers.
    OnEvent(menu.Logic, Missions().ClosePanel).Connect(root, [&root] { root.SetActive(false); });

    auto& panel = root.Add<MissionPanelController>();
    panel.Library = Missions().Library;

    // Placed on the logic object and not on the popup's root, which is inactive while the popup is
    // closed.
    auto& badges = AddWithFlags<MissionRewardController>(menu.Logic);
    badges.Library = Missions().Library;
    badges.DailyRewardHolder = Missions().DailyChests;
    badges.WeeklyRewardHolder = Missions().WeeklyChests;
    badges.PanelController = panel;

    AddTabs(popup.Body.Row("Tabs"), panel);
    AddBadgeBar(popup.Body, badges);
    AddList(popup.Body, panel);

    const SideButton side =
        menu.AddSideButton(MenuSide::Left, "OpenMissions", Icons::UnlockMissions, Chapters().Missions);
    side.Button.Opens(popup.Root);
    // The side button's dots read the same flags as the reward controller and the tabs, so the
    // menu can show news of the missions without the popup being open.
    auto& dots = AddWithFlags<MissionNotifyController>(side.Dots.Holder.Object());
    dots.RedDot = side.Dots.Red;
    dots.PinkDot = side.Dots.Pink;
}

} // namespace Content
