/*
 * Holds the templates for the tower's rows: minor perk, major perk, level and blank. Both kinds of
 * perk row are put together in the same order: the visual and its controller, the offer with its
 * price button, the round icon, and last the status panel, which needs the button and the icon. A
 * tap on the card or icon toggles the status panel, and one event shared by the rows closes the
 * panels.
 */
#include "content/skills/TowerRows.h"

#include "content/ui/Builder.h"
#include "content/ui/Icons.h"
#include "content/wiring/Wiring.h"
#include "engine/core/Static.h"
#include "game/progression/skill_tower/SkillTowerController.h"
#include "game/progression/skill_tower/SkillTowerData.h"
#include "game/progression/skill_tower/SkillTowerRows.h"
#include "torvelin/currency/Buyer.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

/// Only one perk's panel is open at a time.
struct RowEvents {
    GameEvent* CloseAllPanels = NewEvent("CloseAllPerkPanels");
};

Static<RowEvents> events;

// The order decides which obstacle is named. A perk for level 5, seen at level 3 with lower skills
// still missing, gives "Reach level 5 first", and the skills below are mentioned only once the
// level is reached.
std::string StatusOf(const SkillTowerPerkData& perk)
{
    if (perk.IsPurchased()) {
        return "Learned";
    }
    if (!perk.IsLevelReached()) {
        return Format("Reach level {} first", perk.UnlockLevel);
    }
    return perk.CanUnlock() ? "Tap the price to learn it" : "Learn the skills below first";
}

PerkVisual& MakePerkRow(const Builder& root)
{
    auto& visual = root.Add<ItemView>().SetVisuals<PerkVisual>();
    // Set at once, because AddOffer dereferences the controller when it connects the purchase.
    visual.Controller = root.Add<PerkVisualController>();
    return visual;
}

/// The round icon on the bar: dull until the perk is bought, then golden with a tick.
Builder AddNode(const Builder& root, PerkVisual& visual, float size)
{
    const Builder node = root.Group("PerkNode").Size(size);
    // Both states are built on the same spot and kept in the visual, with the perk's icon added
    // after them so that it lies on top.
    visual.LockedState = node.Card("Locked", Theme().Backdrop).Radius(INFINITE);
    const Builder unlocked = node.Card("Unlocked", Theme().Yellow).Radius(INFINITE);
    visual.UnlockedState = unlocked;
    visual.PerkIconBlock = node.Icon(nullptr, size * 0.62f);
    // The tick is a child of the unlocked card, so it appears and disappears with it.
    unlocked.Card("Learned", Theme().Backdrop)
        .Radius(INFINITE)
        .Size(68)
        .At(Align::BottomRight, 8, -8)
        .Icon(Icons::Tick, 52);
    return node;
}

// Must run before AddStatusPanel, which connects to the buy button made here.
void AddOffer(const Builder& card, PerkVisual& visual, std::string buyName)
{
    visual.PerkNameText = card.Label("").Size(Ui::FILL, 60).Tint(Theme().GoldText);
    visual.PerkDescriptionText = card.Label("", Theme().SmallFont).Width(Ui::FILL).Wrapped();
    const Builder buy = card.PriceButton(std::move(buyName)).Size(310, 120).Margin({.Top = 6});
    visual.BuyButton = buy;
    visual.BuyButton->OnBuySuccess.Connect(*visual.Controller, &PerkVisualController::OnBuy);
    visual.NotifyObject = buy.Dot();
}

/// Covers the card after a tap on it or on its icon, and tells what stands between the player and the perk.
void AddStatusPanel(const Builder& card, const Builder& node, PerkVisual& visual)
{
    const Builder panel = card.Card("Status", Theme().Blue).Floating().Padding(Insets::Symmetric(48, 0)).Hidden();
    TextBlock& text = panel.Label("", Theme().SmallFont).Width(Ui::FILL).Wrapped().Get<TextBlock>();
    // The text is worked out whenever the panel appears, not when the row is built: the perk's
    // data is not set yet at that point, and its state can change between two openings.
    OnMoment(panel.Object(), ExecutionTime::Enabled).Connect(text, [&text, &visual] {
        text.SetText(StatusOf(*visual.PerkData));
    });

    // On the card and not on the panel, which starts hidden.
    auto& controller = card.Add<PerkBuyPanelController>();
    controller.Panel = panel;
    controller.CloseAllPanelsEvent = events->CloseAllPanels;
    OnEvent(card.Object(), events->CloseAllPanels).Connect(controller, &PerkBuyPanelController::Hide);
    // The icon is not a child of the card, and the open panel covers the card, so each needs its
    // own click.
    for (const Builder& target : {card, node, panel}) {
        target.OnClick(controller, &PerkBuyPanelController::Toggle).Get<TorvelinButton>().ClickScaleEffect = false;
    }
    visual.BuyButton->OnBuySuccess.Connect(controller, [] { events->CloseAllPanels->Raise(); });
    // A row that is hidden and shown again starts with its panel closed.
    OnMoment(card.Object(), ExecutionTime::Enabled).Connect(controller, &PerkBuyPanelController::Hide);
}

void MakeMinorRow(SceneObject& object)
{
    const Builder root = Builder(object).Size(MINOR_COLUMN_WIDTH, SkillTowerController::MINOR_ROW_HEIGHT);
    PerkVisual& visual = MakePerkRow(root);
    const Builder card = root.Card("Offer").Size(450, Ui::FIT).At(Align::Right).AsColumn(0, Justify::Center);
    // The icon spans -280 to -120 from the row's middle and the card starts at 285 - 450 = -165,
    // so they overlap by 45. The left padding of 56 keeps the text clear of the icon.
    card.Padding({56, 16, 12, 20}).Block().SetMinSize({0, 170});
    AddOffer(card, visual, "BuyMinorPerk");
    AddStatusPanel(card, AddNode(root, visual, 160).At(Align::Center, MINOR_NODE_X), visual);
}

void MakeMajorRow(SceneObject& object)
{
    constexpr float NODE_SIZE = 240.0f;
    constexpr float HEIGHT = SkillTowerController::LEVEL_ROW_HEIGHT;
    const Builder root = Builder(object).Size(MAJOR_COLUMN_WIDTH, HEIGHT);
    PerkVisual& visual = MakePerkRow(root);
    const Builder card = root.Card("Offer", Theme().Purple).Size(MAJOR_COLUMN_WIDTH - 10, Ui::FIT).AsColumn(6);
    // The card starts 70 below the row's middle, while the icon of 240 reaches 120 below it. The
    // overlap is 50, and the top padding of 60 clears it.
    card.At(Align::Top, 0, -HEIGHT / 2 - 70).Padding({20, 20, 60, 28});
    AddOffer(card, visual, "BuyMajorPerk");
    AddStatusPanel(card, AddNode(root, visual, NODE_SIZE), visual);
}

void MakeBlankRow(SceneObject& object)
{
    // The size must match a major row's, or the rows above would slip out of line with their
    // levels.
    const Builder root = Builder(object).Size(MAJOR_COLUMN_WIDTH, SkillTowerController::LEVEL_ROW_HEIGHT);
    root.Add<ItemView>().SetVisuals<BlankVisual>();
    root.Card("Stud", Theme().Backdrop).Radius(INFINITE).Size(76);
}

void MakeLevelRow(SceneObject& object)
{
    const Builder root = Builder(object).Size(LEVEL_COLUMN_WIDTH, SkillTowerController::LEVEL_ROW_HEIGHT);
    const Builder badge = root.Card("Badge", Theme().Blue).Size(112);
    root.Add<ItemView>().SetVisuals<LevelVisual>().LevelText = badge.Label("", Theme().HeadingFont);
}

} // namespace

Prefab MinorRowTemplate() { return {"MinorPerkRow", MakeMinorRow}; }

Prefab MajorRowTemplate() { return {"MajorPerkRow", MakeMajorRow}; }

Prefab BlankRowTemplate() { return {"BlankRow", MakeBlankRow}; }

Prefab LevelRowTemplate() { return {"LevelRow", MakeLevelRow}; }

} // namespace Content
