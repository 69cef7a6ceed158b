/*
 * Builds the panel that shows the wins of the current chapter, with a stepped progress bar and a
 * chest for each milestone. AddWinBar lays out the panel and gives the ChapterRewardController the
 * bar, the container for the chests and the prefabs to fill it with. BuildChest does the same on a
 * smaller scale, handing its widgets to a ChapterRewardChest. The texts start empty, and the menu
 * events link the controllers to the rest of the menu.
 */
#include "content/chapters/WinBar.h"

#include "content/chapters/Chapters.h"
#include "content/menu/MenuEvents.h"
#include "content/menu/RewardBubble.h"
#include "content/ui/Icons.h"
#include "game/menus/chapters/ChapterRewardChest.h"
#include "game/menus/chapters/ChapterRewardController.h"
#include "torvelin/bars/TorvelinProgressBar.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

// Sizes the chest and both its pictures, and also the lane in AddWinBar, so a change here moves
// the bar as well.
constexpr float CHEST_SIZE = 180.0f;

void BuildChest(SceneObject& object)
{
    const auto root = Ui::Builder(object).Size(CHEST_SIZE).Pin(Align::Left);
    auto& chest = root.Add<ChapterRewardChest>();
    chest.ResultPanelOpen = MenuEvents().OpenChestResults;

    // Added before the chest's picture so that the rays lie behind it.
    const auto glow = root.Group("Glow");
    glow.Rays(340, Theme().Yellow.Light);
    chest.ReadyForClaimFx = glow;
    chest.ChestIcon = root.Icon(Icons::ChapterChest, CHEST_SIZE);
    // The tick is a child of the empty chest, so showing or hiding that one picture takes the tick
    // with it.
    const auto claimed = root.Icon(Icons::ChapterChestEmpty, CHEST_SIZE).Tint(Theme().Grey.Light);
    claimed.Icon(Icons::Tick, 80).At(Align::BottomRight);
    chest.ClaimedChestIcon = claimed;

    // The negative offset lowers the plate by 46 beyond the foot of the chest, which brings the
    // number down onto the bar.
    const auto plate = root.Card("Target", Theme().Blue).Size(84).Radius(INFINITE).Pin(Align::Bottom, 0, -46);
    chest.WinTargetTextBlock = plate.Label("", Theme().SmallFont);

    const auto claim = root.Group("ClaimChest").OnClick(chest, &ChapterRewardChest::ClaimReward);
    const auto tag = claim.Card("Tag", Theme().Green).Size(150, 60).Pin(Align::Top, 0, -4).Pulses();
    tag.Label("Claim", Theme().SmallFont);
    chest.ClaimButton = claim;

    // The bubble must exist before the info button, which is told to open it. The chest gets both.
    const Ui::Builder bubble = AddRewardBubble(root, chest);
    chest.InfoPanel = bubble;
    chest.InfoButton = root.Group("ChestInfo").Opens(bubble);
}

TorvelinStepperBar& AddSteps(const Ui::Builder& panel)
{
    const auto track = panel.Shape("WinProgress", Theme().Ink, INFINITE).Height(Theme().BarHeight);
    // The margin is as wide as the outline, so the dark track stays visible as a frame around the
    // fill and the steps.
    const auto inside = track.Group("Inside").Margin(Insets::All(Theme().Outline));
    auto& bar = track.Add<TorvelinStepperBar>();
    bar.Background = track;
    // Starts with no width and is aligned to the left, so that it grows to the right with
    // progress.
    bar.Fill = inside.Shape("Fill", Theme().Green.Main, INFINITE).Paint(Theme().Green).Width(0).At(Align::Left);
    // The row spreads its steps over the full width, so their spacing follows from how many there
    // are.
    bar.StepperContainer = inside.Group("Steps").AsRow(0, Justify::Spread);
    bar.StepperPrefab = {
        "Step", [](SceneObject& step) { step.Add<UiBlock2D>().SetWidth(Theme().Outline).Color = Theme().Panel.Main; }};
    return bar;
}

} // namespace

ChapterRewardController& AddWinBar(const Ui::Builder& parent, SceneObject& logic)
{
    const auto panel = parent.Panel("WinBar").Size(Theme().PopupWidth, Ui::FIT).AsColumn(18).Padding({50, 120, 26, 50});
    auto& controller = logic.Add<ChapterRewardController>();
    controller.Library = Chapters().Library;
    controller.ChapterCurrentWinCountTextBlock = panel.Label("").At(Align::Center, 35, 0);

    // The chests lie over the bar, so that their numbers can sit on it.
    const auto lane = panel.Group("Lane").Height(CHEST_SIZE + 74 + 16);
    controller.WinProgressBar = AddSteps(lane.Group("Track").Height(Theme().BarHeight).At(Align::Bottom));
    // The lane is 180 + 74 + 16 = 270 high. The chests begin 16 below its top and end at 196,
    // which leaves 74 under them for the bar and the number plates. It is added after the track so
    // that the chests are drawn over it.
    controller.ChestHolderTransform = lane.Group("Chests").Height(CHEST_SIZE).At(Align::Top, 0, -16);
    controller.RewardChestPrefab = {"Milestone", BuildChest};
    // An element without size or content.
    controller.BlankPrefab = {"Blank", [](SceneObject& blank) { Ui::Builder(blank).Size(0); }};

    controller.ChapterRewardPanelWillOpen = MenuEvents().OpenUnlockResults;
    // This event and the next belong together as block and unblock, so a change to one needs the
    // matching change to the other.
    controller.OpenMainMenuNonInteractableOverlay = MenuEvents().BlockMenu;
    controller.CloseMainMenuNonInteractableOverlay = MenuEvents().UnblockMenu;
    return controller;
}

} // namespace Content
