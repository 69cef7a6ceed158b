/*
 * Builds the equipment tab: the worn items around the character on top, and the bag of spare items
 * and upgrade tokens below. The builders create the blocks and plug them into game components,
 * which also take shared assets from Progression() and fill in texts and cards at run time. The
 * page is put together from top to bottom, then the forge screen is given the button that opens it
 * and the view that it replaces. Last come the tab's dots and the item popups, and the caller gets
 * back the grid, the weapon slot and the popup's buttons.
 */
#include "content/equipment/EquipmentPage.h"

#include "content/forge/ForgeScreen.h"
#include "content/menu/MenuCharacter.h"
#include "content/menu/MenuScreen.h"
#include "content/progression/Cards.h"
#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "content/ui/Lists.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/equipment_screen/EquipmentInventoryPanel.h"
#include "game/progression/equipment_screen/EquipmentSlot.h"
#include "game/progression/equipment_screen/InventoryBottomNotify.h"
#include "game/progression/equipment_screen/PlayerStatText.h"
#include "game/progression/forge/ForgePanels.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

constexpr float SLOT_SIZE = 210.0f;
constexpr float ITEM_SPACING = 18.0f;

// A slot is a well with two layers: the category's icon, and the card of the worn item, which
// starts hidden. An empty slot thus shows only the icon.
EquipmentSlot& AddSlot(const Builder& parent, EquipmentType type)
{
    const Builder root = parent.Well(Format("{}Slot", EnumName(type))).Size(SLOT_SIZE).Outlined(Theme().Card.Main);
    auto& slot = root.Add<EquipmentSlot>();
    slot.EquipmentType = type;
    slot.IconLibrary = Progression().CategoryIcons;
    slot.IconBlock = root.Icon(nullptr, 120).Tint(Theme().Card.Main);
    // The card is 10 units larger than the slot, 220 against 210, so it reaches 5 units past each
    // edge.
    slot.VisualsController =
        AddCard(root, CardKind::Slot, SLOT_SIZE + 10).Named(Format("Worn{}", EnumName(type))).Hidden();
    return slot;
}

// The number's label starts empty. PlayerStatText is told which stat to show and where the
// player's stats are kept.
void AddStat(const Builder& row, StatType type, const Icons::Picture& icon, std::string_view caption)
{
    const Builder plate = row.Well(Format("{}Stat", EnumName(type))).Size(400, 140).Radius(INFINITE);
    plate.AsRow(0).Padding({26, 40, 8, 12}).Icon(icon, 100);
    const Builder texts = plate.Column("Texts", -10);
    texts.Label(caption, Theme().SmallFont).Tint(Theme().MutedText);
    auto& text = texts.Label("", Theme().HeadingFont).Size(Ui::FILL, 80).Add<PlayerStatText>();
    text.Type = type;
    text.StatsRef = Progression().PlayerStats;
}

/// The character between its slots. Returns the weapon's.
EquipmentSlot& AddOutfit(const Builder& view)
{
    const Builder outfit = view.Group("Outfit").Height(990).MaxWidth(1400).Padding({40, 40, 40, 20});
    const Builder stage = outfit.Group("Stage").Size(780).At(Align::Top, 0, 40);
    stage.Rays(900, Theme().Card.Light);
    AddMenuCharacter(stage);

    const Builder left = outfit.Column("LeftSlots").Width(SLOT_SIZE).At(Align::TopLeft);
    const Builder right = outfit.Column("RightSlots").Width(SLOT_SIZE).At(Align::TopRight);
    // Only this slot is kept, because the page returns it. The others need no handle once they are
    // built.
    EquipmentSlot& weapon = AddSlot(left, EquipmentType::Weapon);
    AddSlot(left, EquipmentType::Necklace);
    AddSlot(left, EquipmentType::Bracelet);
    AddSlot(right, EquipmentType::Armor);
    AddSlot(right, EquipmentType::Gloves);
    AddSlot(right, EquipmentType::Shoes);

    const Builder bottom = outfit.Row("Stats").At(Align::Bottom);
    AddStat(bottom, StatType::Damage, Icons::Attack, "Attack");
    // The pet's slot is added between the two stats because the row lays out its children in the
    // order they are made.
    AddSlot(bottom, EquipmentType::Pet);
    AddStat(bottom, StatType::Health, Icons::Heart, "Health");
    return weapon;
}

Builder AddTokenSeparator(const Builder& list)
{
    const Builder row = list.Row("TokenSeparator").Margin(Insets::Symmetric(Theme().Gap, 0));
    row.Shape("Line", Theme().Card.Main, INFINITE).Height(Theme().Outline);
    row.Label("Upgrade tokens").Tint(Theme().MutedText);
    row.Shape("Line", Theme().Card.Main, INFINITE).Height(Theme().Outline);
    return row;
}

// One scroller holds both lists: equipment first, then the separator, then tokens. The panel gets
// a handle to each of these, and the separator is made between the two grids so that it stands
// between them.
EquipmentInventoryPanel& AddItemLists(const Builder& bag)
{
    const Builder list = bag.Well("Shelf").Group("ItemScroller").AsColumn().Padding({0, 0, 28, 28}).Scrolling();
    auto& panel = list.Add<EquipmentInventoryPanel>();
    panel.SpacingX = ITEM_SPACING;
    panel.EquipmentContainer = Ui::AddGrid(list, "ItemGrid", CardTemplate(CardKind::Inventory));
    Ui::AddEmptyNote(list, *panel.EquipmentContainer, "No spare items.\nWin battles and open chests to find more!",
                     &Icons::ChapterChestEmpty);
    panel.TokenSeparator = AddTokenSeparator(list);
    panel.TokenContainer = Ui::AddGrid(list, "TokenGrid", CardTemplate(CardKind::Token));
    // The same grid is passed twice, as a container and as its scene object, so this line must
    // come after the container is set.
    panel.TokenContainerObj = panel.TokenContainer->GetObject();
    return panel;
}

// The controller sits on the button itself and owns its caption, which is empty until then. It
// still lacks the panel whose items it orders: AddEquipmentPage sets that once the lists exist.
EquipmentOrderController& AddSortButton(const Builder& toolbar)
{
    const Builder button = toolbar.Button("SortItems").Size(320, Theme().Touch);
    button.Icon(Icons::Sort, 70);
    auto& order = button.Add<EquipmentOrderController>();
    order.OrderByButtonText = button.Label("").Size(Ui::FILL, Ui::FILL);
    button.OnClick(order, &EquipmentOrderController::ChangeOrder);
    return order;
}

Builder AddForgeButton(const Builder& toolbar)
{
    const Builder button = toolbar.Button("OpenForge", Theme().Yellow).Size(320, Theme().Touch);
    button.Icon(Icons::MarkMerge, 80);
    button.Label("Forge").Size(Ui::FILL, Ui::FILL);
    // The tracker is given the button's dot as the object to show or hide.
    button.Add<ForgeNotificationTracker>().NotificationObject = button.Dot();
    return button;
}

// The dots are driven by three shared flags: items that can be merged, equipped or upgraded. The
// red dot comes with the tab, and the green one is added here.
void AddTabDot(const MenuScreen& menu)
{
    const Dots& dots = menu.Tab(MenuTab::Equipment).Dots;
    auto& notify = dots.Holder.Add<InventoryBottomNotify>();
    notify.HaveMergableItems = Progression().IsHaveMergableEquipment;
    notify.HaveEquippableItems = Progression().IsHaveEquippableEquipment;
    notify.HaveUpgradableItems = Progression().IsHaveUpgradableEquipment;
    notify.RedDot = dots.Red;
    notify.GreeenDot = dots.Holder.Dot("GreenDot", Theme().Green);

    // By itself the inventory only follows the coins, and a level-up takes those first.
    const auto refresh = [] { PlayerEquipmentInventory::Instance()->UpdateRefs(); };
    OnEvent(menu.Logic, Progression().OnAnyEquipmentLevelUp).Connect(menu.Logic, refresh);
    // Each holder needs its own connection, since a change in any kind of token can alter what is
    // affordable. Holders are looked up once, so the token controller must exist before the page
    // is built.
    for (const auto& tokens : PlayerTokenHolderController::Instance()->GetTokenHolders()) {
        tokens->OnAmountChanged.Connect(menu.Logic, refresh);
    }
}

} // namespace

EquipmentPage AddEquipmentPage(const MenuScreen& menu)
{
    const UiTheme& theme = Theme();
    const Builder view = menu.Page(MenuTab::Equipment).Group("EquipmentView").AsColumn(0);
    EquipmentSlot& weaponSlot = AddOutfit(view);

    // Its lower corners hide behind the bottom bar.
    const Builder bag = view.Panel("Bag").Margin({.Bottom = -theme.PanelRadius}).AsColumn();
    // The extra PanelRadius at the bottom makes up for the negative margin, which pushes the panel
    // down by as much. What remains visible below the content is 1.5 gaps.
    bag.Padding({theme.Gap, theme.Gap, theme.Gap, theme.PanelRadius + 1.5f * theme.Gap});
    const Builder toolbar = bag.Row("Toolbar");
    EquipmentOrderController& order = AddSortButton(toolbar);
    toolbar.Label("My items", theme.HeadingFont).Width(Ui::FILL);
    const Builder openForge = AddForgeButton(toolbar);
    EquipmentInventoryPanel& items = AddItemLists(bag);
    // The button is built before the lists, as the toolbar stands above them, so the two can only
    // be linked here.
    order.EquipmentInventoryPanel = items;

    // The forge gets the whole view, not just the bag, because it hides the view while it is open.
    AddForgeScreen(menu, openForge, view);
    AddTabDot(menu);
    return {Builder(items.EquipmentContainer->GetObject()), weaponSlot, AddItemPopups(menu)};
}

} // namespace Content
