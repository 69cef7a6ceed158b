/*
 * Builds one row of the mission list: a reward well, the goal with its progress bar, and an area
 * that holds the buttons for the mission's state. The template first makes the prefab of the
 * flying badges, and the card's own prefab keeps it for each card that is instantiated later. On a
 * card, the item view's visuals and the controller come first; the widgets are then handed to them
 * as they are built, and clicks go back to the controller.
 */
#include "content/missions/MissionCard.h"

#include "content/ads/VideoButtons.h"
#include "content/missions/MissionAssets.h"
#include "content/progression/FlyingRewards.h"
#include "content/ui/Icons.h"
#include "engine/render/Sprite.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/missions/MissionVisual.h"
#include "torvelin/bars/TorvelinProgressBar.h"

using namespace Engine;
using namespace Game;
using Content::Ui::Builder;
using Content::Ui::FILL;

namespace Content {

namespace {

constexpr float CARD_HEIGHT = 190.0f;

// Both groups lie in the same place. The second starts hidden, so a new card shows the mission as
// still open.
void AddStates(const Builder& place, MissionVisual& visual, MissionVisualController& controller)
{
    const auto open = place.Group("DefaultState");
    visual.DefaultState = open;
    visual.GoToButton = open.Button("GoToMission", "Go")
                            .Size(FILL, FILL)
                            .OnClick(controller, &MissionVisualController::OnGoToButtonClicked);
    const auto video = AddVideoButton(open, "WatchForMission", "Watch", Placement::MISSION).Size(FILL, FILL);
    visual.RewardedButton = video;
    // The controller and the visuals hold the same button, so a change of button has to reach
    // both.
    controller.RewardedButton = video;

    // The tick shows once the button over it has gone.
    const auto complete = place.Group("ReadyToClaim").Hidden();
    visual.ReadyToClaim = complete;
    complete.Icon(Icons::Tick, 110).Tint(Theme().Green.Light);
    visual.ClaimButton = complete.Button("ClaimMission", "Claim", Theme().Green)
                             .Size(FILL, FILL)
                             .OnClick(controller, &MissionVisualController::OnClaimButtonClicked);
}

void BuildCard(SceneObject& object, const Prefab& flyingBadges)
{
    const auto card = Builder(object).Height(CARD_HEIGHT).Card("Card").AsRow(20).Padding(Insets::Symmetric(22, 0));
    auto& visual = object.Add<ItemView>().SetVisuals<MissionVisual>();
    auto& controller = object.Add<MissionVisualController>();
    visual.Controller = controller;
    controller.Close_MissionPanel = Missions().ClosePanel;
    controller.FlyingIcon = flyingBadges;

    const auto reward = card.Well("Reward").Size(130, 150);
    controller.BadgeIcon = reward.Icon(Icons::Badge, 96).At(Align::Top, 0, -6);
    visual.RewardText = reward.Label("").At(Align::Bottom);

    const auto goal = card.Column("Goal", 10);
    visual.DescriptionText = goal.Label("").Size(FILL, 66).TextAlign(Align::Left);
    const auto bar = goal.Bar("Progress").Height(62);
    visual.ProgressBar = bar;
    visual.ProgressText = bar.Label("");

    AddStates(card.Group("State").Size(260, Theme().Touch), visual, controller);
}

} // namespace

Prefab MissionCardTemplate()
{
    const Prefab badges = FlyingIconTemplate(&Icons::Badge.Get(), Missions().BadgeTarget);
    // The badges are captured by value, since the function runs at each instantiation, long after
    // this local has gone.
    return {"MissionCard", [badges](SceneObject& object) { BuildCard(object, badges); }};
}

} // namespace Content
