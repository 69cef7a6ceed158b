/*
 * Assembles the store tab: two jump buttons above a scrolling column of crate, gem and coin
 * sections. StorePanelController is the hub: it is created first, so that the jump buttons can
 * call it, and is then handed the three grids and the scroll helper. The grids get card templates
 * here, not cards. The same store library also goes to the tab's dots and supplies the three
 * chests of the crate results.
 */
#include "content/store/StorePage.h"

#include "content/menu/MenuScreen.h"
#include "content/progression/Progression.h"
#include "content/store/StoreAssets.h"
#include "content/store/StoreCards.h"
#include "content/ui/Icons.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Scroller.h"
#include "game/menus/rewards/StoreRewardsUiController.h"
#include "game/menus/store/StoreLibrary.h"
#include "game/menus/store/StorePanelController.h"
#include "game/menus/widgets/StoreBarNotify.h"
#include "game/menus/widgets/VekaScrollHelper.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

// The title is both the ribbon's text and part of the grid's name, so "Crates" gives "CratesGrid".
// `columns` has to agree with the CardWidth the templates use, 2 for crates and 3 for packs, or
// the cards no longer fill the row.
GridView& AddSection(const Ui::Builder& content, const char* title, const Swatch& swatch, int columns,
                     std::vector<Prefab> cards)
{
    content.Ribbon(title, swatch).Margin({.Top = 30, .Bottom = 16});
    auto& grid = content.Group(Format("{}Grid", title)).Height(Ui::FIT).AsGrid(columns, STORE_SPACING).Add<GridView>();
    grid.ItemPrefabs = std::move(cards);
    grid.KeepsAllItems = true;
    return grid;
}

void AddJumpButtons(const Ui::Builder& page, StorePanelController& store)
{
    const auto row = page.Shape("Jumps", Theme().Well).Height(170).AsRow(STORE_SPACING);
    // Generic in `jump`, so that each call can pass its own member function. The caption also
    // names the button, as in "GoToGems".
    const auto addButton = [&](const char* caption, const Icons::Picture& icon, auto jump) {
        const auto button = row.Button(Format("GoTo{}", caption)).Size(420, Theme().Touch).OnClick(store, jump);
        button.Icon(icon, 76);
        button.Label(caption);
    };
    addButton("Gems", Icons::Gem, &StorePanelController::GoToGemTab);
    addButton("Coins", Icons::Coin, &StorePanelController::GoToCoinTab);
}

void AddDots(const Dots& dots)
{
    auto& notify = dots.Holder.Add<StoreBarNotify>();
    notify.StoreLibrary = Store().Library;
    notify.HaveAnyKey = Progression().HaveAnyKey;
    notify.HaveRewardedVideo = Store().Library->HaveDailyRewardedVideo;
    notify.RedDot = dots.Red;
    notify.PinkDot = dots.Pink;
}

} // namespace

void AddStorePage(const MenuScreen& menu)
{
    const auto page = menu.Page(MenuTab::Store).Group("Store").AsColumn(0);
    auto& store = page.Add<StorePanelController>();
    store.StoreLibrary = Store().Library;
    store.SpacingX = STORE_SPACING;
    AddJumpButtons(page, store);

    // The sections' heights make the gem button's scroll position centre the gems, and the end show the coins.
    const auto view = page.Group("StoreScroller").AsColumn().Padding({.Bottom = 70}).Scrolling();
    // Cards and gaps take exactly 1100, as in 3 * 348 + 2 * 28, so the extra unit is slack for the
    // row.
    const auto content = view.Column("Content").Width(STORE_WIDTH + 1);
    store.CrateContainer =
        AddSection(content, "Crates", Theme().Orange, 2, {CrateCardTemplate(), WideCrateCardTemplate()});
    store.GemContainer = AddSection(content, "Gems", Theme().Purple, 3, {GemCardTemplate()});
    store.CoinContainer = AddSection(content, "Coins", Theme().Blue, 3, {CoinCardTemplate()});

    auto& scroll = view.Add<VekaScrollHelper>();
    scroll.Scroller = view;
    scroll.ContentBlock = content;
    store.ScrollHelper = scroll;
    // The list goes back to its top whenever the scroller is enabled, in one jump rather than a
    // visible scroll.
    OnMoment(view.Object(), Torvelin::ExecutionTime::Enabled).Connect(scroll, [&scroll] { scroll.ScrollInstant(0); });

    AddDots(menu.Tab(MenuTab::Store).Dots);
    // The library must hold at least three crates, and their order decides which chest each one
    // fills.
    menu.CrateResults.Chest1Data = Store().Library->Crates.at(0);
    menu.CrateResults.Chest2Data = Store().Library->Crates.at(1);
    menu.CrateResults.Chest3Data = Store().Library->Crates.at(2);
}

} // namespace Content
