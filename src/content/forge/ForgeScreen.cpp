/*
 * Builds the forge screen, where equal items are merged into one of the next rarity. The
 * controller is added first, then the anvil, the grid and the buttons each fill in their part of
 * it. The parts talk through a shared set of events and a results list, so the preview, the sounds
 * and the results popup need not know each other. The screen starts hidden, and it takes turns
 * with the equipment view: opening one hides the other.
 */
#include "content/forge/ForgeScreen.h"

#include "content/audio/Sounds.h"
#include "content/menu/MenuScreen.h"
#include "content/progression/Cards.h"
#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "content/ui/Lists.h"
#include "content/ui/Popup.h"
#include "engine/ui/Scroller.h"
#include "game/progression/forge/ForgeAreaController.h"
#include "game/progression/forge/ForgeHelper.h"
#include "game/progression/forge/ForgePanels.h"
#include "game/progression/values/GameRefValues.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

constexpr float ITEM_SIZE = 190.0f;
constexpr float SLOT_SIZE = 220.0f;
constexpr float TARGET_SIZE = 320.0f;

/// What the forge's parts tell each other.
struct ForgeEvents {
    GameEvent* ScrollBarReset = NewEvent("ForgeScrollBarReset");
    GameEvent* Resulted = NewEvent("ForgeResulted");
    GameEvent* Clicked = NewEvent("ForgeClicked");
    GameEvent* AllClicked = NewEvent("ForgeAllClicked");
    // The controller and the results popup both point at this list, which is how forged items get
    // from one to the other.
    EquipmentInstanceListRef* Results = NewAsset<EquipmentInstanceListRef>("ForgeResults");
};

Static<ForgeEvents> events;

/// An empty place for a card.
Builder AddSocket(const Builder& parent, std::string name, float size, const Icons::Picture& glyph)
{
    const Builder socket = parent.Well(std::move(name)).Size(size).Outlined(Theme().Orange.Dark);
    socket.Icon(glyph, size * 0.5f).Tint(Theme().Card.Main);
    return socket;
}

/// "Caption  10 > 20".
struct Comparison {
    Builder Caption;
    Builder Current;
    Builder Next;

    // The row is filled from left to right in the order of creation, so the next value's label is
    // made in the return, after the chevron. The caption takes the spare width and pushes the
    // values to the right.
    static Comparison Add(const Builder& parent, std::string_view text)
    {
        const Builder row = parent.Row("Comparison", 14);
        const Builder caption = row.Label(text).Width(Ui::FILL).TextAlign(Align::Left).Tint(Theme().MutedText);
        const Builder current = row.Label("");
        row.Icon(Icons::Chevron, 44);
        return {caption, current, row.Label("").Tint(Theme().Green.Light)};
    }
};

// The hint and the info card share one place, and the card starts hidden. Enabling the card hides
// the hint, and a scroll bar reset brings the hint back.
void AddPreview(const Builder& parent, ForgeAreaController& forge)
{
    const Builder place = parent.Group("Preview").Height(TARGET_SIZE);
    const Builder hint = place.Well("Hint").Padding(Theme().Gap);
    hint.Label("Pick three equal items to forge one of the next rarity.").Width(Ui::FILL).Wrapped();

    const Builder card = place.Card("ForgeInfo").AsColumn(16, Justify::Center).Padding(32).Hidden();
    auto& info = card.Add<ForgeInfoHolder>();
    // AddGrid listens to this holder's object, so the anvil must be built before the grid.
    forge.InfoHolder = info;
    info.ItemName = card.Label("", Theme().HeadingFont).Size(Ui::FILL, 84).Tint(Theme().GoldText);
    const Comparison level = Comparison::Add(card, "Max level");
    info.CurrentMaxLevel = level.Current;
    info.NextMaxLevel = level.Next;
    const Comparison stat = Comparison::Add(card, "");
    info.StatName = stat.Caption;
    info.CurrentStatValue = stat.Current;
    info.NextStatValue = stat.Next;

    SceneObject& hintObject = hint.Object();
    // The hint follows the card's own enabling, whoever switches it on, so no caller has to
    // remember to hide it.
    OnMoment(card.Object(), ExecutionTime::Enabled).Connect(hintObject, [&hintObject] { hintObject.SetActive(false); });
    OnEvent(forge.GetObject(), events->ScrollBarReset).Connect(hintObject, [&hintObject] {
        hintObject.SetActive(true);
    });
}

void AddAnvil(const Builder& parent, ForgeAreaController& forge)
{
    const Builder anvil = parent.Column("Anvil").Width(1060).Margin({.Top = Theme().Gap, .Bottom = Theme().Gap});
    const Builder top = anvil.Row("Target", 36);
    const Builder place = top.Group("TargetPlace").Size(TARGET_SIZE);
    place.Rays(620, Theme().Orange.Light);
    const Builder socket = AddSocket(place, "TargetSocket", TARGET_SIZE, Icons::MarkMerge);
    // At 334 against 320 the card reaches 7 units past each edge of the socket, which covers the
    // socket's outline when an item is shown.
    const Builder target = AddCard(socket, CardKind::ForgeSlot, TARGET_SIZE + 14).Named("TargetCard").Hidden();
    // The target only shows what will come out, so its button takes no taps, and it must not look
    // dimmed for that.
    target.Get<TorvelinButton>().DimOnDisable = false;
    target.Get<TorvelinButton>().Interactable = false;
    forge.TargetItemView = target;
    AddPreview(top, forge);

    anvil.Icon(Icons::Arrow, 100).Tint(Theme().Orange.Light);
    const Builder slots = anvil.Row("ForgeSlots", 50);
    // There are as many slots as a merge takes items. They are numbered from 1 in their names,
    // while forge.Slots counts from 0.
    for (int number = 1; number <= ForgeHelper::MERGE_ITEM_COUNT; ++number) {
        const Builder slot = AddSocket(slots, Format("ForgeSlot{}", number), SLOT_SIZE, Icons::Plus);
        AddCard(slot, CardKind::ForgeSlot, SLOT_SIZE + 10).Named(Format("Placed{}", number)).Hidden();
        forge.Slots.emplace_back(slot.Add<ForgeSlot>());
    }
}

void AddGrid(const Builder& bag, ForgeAreaController& forge)
{
    constexpr int COLUMNS = 5;
    // The gap is the panel's own spacing, so the width below agrees with it. Five cards have four
    // gaps between them, hence the one gap taken off: with a gap of 10, the width would be 5 * 200
    // - 10 = 990.
    constexpr float GAP = ForgeInventoryPanel::GRID_SPACING;
    const Builder list = bag.Well("Shelf").Group("ForgeScroller").AsColumn().Padding({0, 0, 28, 28}).Scrolling();
    auto& panel = list.Add<ForgeInventoryPanel>();
    forge.InventoryPanel = panel;
    panel.EquipmentContainer = Ui::AddGrid(list, "ForgeGrid", CardTemplate(CardKind::Forge, ITEM_SIZE), GAP);
    // Its lines begin at the left, so it is no wider than a full one.
    panel.EquipmentContainer->Block().SetWidth(COLUMNS * (ITEM_SIZE + GAP) - GAP);
    Ui::AddEmptyNote(list, *panel.EquipmentContainer,
                     "Nothing to forge yet.\nWin battles and open chests to find items!", &Icons::ChapterChestEmpty);

    // The first item placed brings up the preview, and narrows the grid to a list that begins with that item.
    const auto rewind = [&block = list.Block()] { block.SetLayoutOffset(0.0f); };
    // Clearing the forge widens the grid again, and an old offset would leave the player somewhere
    // in the middle of it.
    OnEvent(list.Object(), events->ScrollBarReset).Connect(panel, rewind);
    OnMoment(forge.InfoHolder->GetObject(), ExecutionTime::Enabled).Connect(panel, rewind);
}

/// Returns the way back.
Builder AddButtons(const Builder& bag, ForgeAreaController& forge)
{
    const Builder row = bag.Row("Buttons", Theme().Gap, Justify::Start);
    const Builder back = row.Button("CloseForge").Width(200);
    back.Icon(Icons::Chevron, 96).Turn(180);
    // The spacer takes the free width, so the back button stays at the left and the forge buttons
    // go to the right.
    row.Spacer().Height(0);
    forge.ForgeAllButton =
        row.Button("ForgeAll", "Forge All").Width(400).OnClick(forge, &ForgeAreaController::ForgeAllClicked);
    // Starts hidden, beside a visible Forge All. The controller has both buttons and decides which
    // of them is shown.
    const Builder single = row.Button("ForgeOne", "Forge", Theme().Yellow).Width(400).Hidden();
    forge.ForgeButton = single.OnClick(forge, &ForgeAreaController::ForgeClicked);
    return back;
}

SceneObject& AddResults(const Builder& parent)
{
    const auto popup = Ui::Popup::Add(parent, "ForgeResults", "Forged!");
    // The dimmer is found by the popup's name with "Dimmer" after it, so renaming the popup means
    // changing this too.
    popup.Root.Find("ForgeResultsDimmer").Rays(2200);
    const Builder grid =
        popup.Body.Well("Shelf").Height(Ui::FIT).Column("ForgedItems").AsGrid(3).Padding(40).Scrolling();
    // The shelf grows with its items up to a height of 1400, and scrolls beyond that.
    grid.Block().SetMaxSize({INFINITE, 1400});

    auto& panel = popup.Root.Add<ForgeResultPanel>();
    panel.EquipmentViewPrefab = CardTemplate(CardKind::ForgeResult, LARGE_CARD, CardCaption::NameAndRarity);
    // One object serves as both the container of the cards and the scroller, as the grid itself
    // scrolls.
    panel.EquipmentContainer = grid;
    panel.ScrollerController = grid;
    panel.ForgeResults = events->Results;

    SceneObject& root = popup.Root.Object();
    // The button only hides the popup. The forge screen under it stays open for another merge.
    popup.Body.Button("TakeForged", "Great!", Theme().Green).OnClick([&root] { root.SetActive(false); });
    return root;
}

ForgeAreaController& AddController(SceneObject& object)
{
    auto& forge = object.Add<ForgeAreaController>();
    forge.ScrollBarResetEvent = events->ScrollBarReset;
    forge.ForgeResulted = events->Resulted;
    forge.ForgeClickedEvent = events->Clicked;
    forge.ForgeAllClickedEvent = events->AllClicked;
    forge.ForgeResults = events->Results;
    forge.OnAnyEquipmentForge = Progression().OnAnyEquipmentForge;

    // A result empties the slots, and AddForgeScreen connects the same event to the results popup.
    // The two click events have a sound each.
    OnEvent(object, events->Resulted).Connect(forge, &ForgeAreaController::ClearForgeArea);
    OnEvent(object, events->Clicked).Connect(AddUiSfx(object, SoundEffects::Forge), &SfxPlayer::Play);
    OnEvent(object, events->AllClicked).Connect(AddUiSfx(object, SoundEffects::ForgeAll), &SfxPlayer::Play);
    return forge;
}

} // namespace

void AddForgeScreen(const MenuScreen& menu, const Builder& opener, const Builder& equipmentView)
{
    const UiTheme& theme = Theme();
    const Builder screen = menu.Popups.Group("Forge").AsColumn(2 * theme.Gap).Hidden();
    SceneObject& root = screen.Object();
    // The controller sits on the screen's root and must exist before the builders below, which
    // write their blocks into it.
    ForgeAreaController& forge = AddController(root);

    screen.Backdrop();
    screen.Ribbon("Forge", theme.Orange).Margin({.Top = 80});
    AddAnvil(screen, forge);
    const Builder bag =
        screen.Panel("Bag").MaxWidth(1300).Margin({.Bottom = -theme.PanelRadius}).AsColumn(1.5f * theme.Gap);
    // The bottom padding includes PanelRadius because the negative margin lowers the panel by that
    // much. The space left below the buttons is two gaps.
    bag.Padding({theme.Gap, theme.Gap, theme.Gap, theme.PanelRadius + 2 * theme.Gap});
    AddGrid(bag, forge);
    const Builder back = AddButtons(bag, forge);

    SceneObject& results = AddResults(screen);
    // The popup is connected from the root, since it is itself inactive until the event comes.
    OnEvent(root, events->Resulted).Connect(results, [&results] { results.SetActive(true); });

    // Both objects are switched in one place, always to opposite states, so the two views cannot
    // be left open together by either button.
    const auto show = [&root, &equipment = equipmentView.Object()](bool isShown) {
        root.SetActive(isShown);
        equipment.SetActive(!isShown);
    };
    opener.OnClick([show] { show(true); });
    // Leaving also clears the forge, so that items placed but not merged are not still in the
    // slots at the next visit.
    back.OnClick(forge, &ForgeAreaController::ClearForgeArea).OnClick([show] { show(false); });
}

} // namespace Content
