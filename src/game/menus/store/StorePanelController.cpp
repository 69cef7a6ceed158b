/*
 * Wires the store's grids to their cards and fills them from the library. Created registers the
 * binders and sets the layouts, and Enabled hands over the item lists, so a panel that is shown
 * again gets the library's current ones. The two tab jumps only move the scroll view.
 */
#include "game/menus/store/StorePanelController.h"

#include "engine/ui/ListView.h"
#include "game/menus/store/StoreItems.h"
#include "game/menus/store/StoreLibrary.h"
#include "game/menus/store/StoreVisuals.h"
#include "game/menus/widgets/VekaScrollHelper.h"

using namespace Engine;

namespace Game {

namespace {

// Shares of the scroll range.
constexpr float GEM_SCROLL = 0.857f;
constexpr float COIN_SCROLL = 1.25f;

template <class Data, class Visual>
void AddCardKind(GridView& grid)
{
    grid.AddDataBinder<Data*, Visual>(&Visual::Bind);
    grid.AddDataUnbinder<Data*, Visual>(&Visual::Unbind);
}

} // namespace

void StorePanelController::GoToGemTab() { ScrollHelper->ScrollAnimated(GEM_SCROLL); }

void StorePanelController::GoToCoinTab() { ScrollHelper->ScrollAnimated(COIN_SCROLL); }

void StorePanelController::Created()
{
    // The crate grid gets two kinds of card because the library keeps the wide crates in the same
    // list as the others.
    AddCardKind<StoreCrateData, StoreCrateVisual>(*CrateContainer);
    AddCardKind<StoreCrateWideData, StoreCrateWideVisual>(*CrateContainer);
    AddCardKind<StoreCoinData, StoreCoinVisual>(*CoinContainer);
    AddCardKind<StoreGemData, StoreGemVisual>(*GemContainer);
    SliceGrid(*CrateContainer);
    SliceGrid(*CoinContainer);
    SliceGrid(*GemContainer);
}

void StorePanelController::Enabled()
{
    // Inside the class the bare name means the pointer member, so the type needs its namespace.
    const Game::StoreLibrary& library = Require(StoreLibrary, "store library");
    CrateContainer->SetDataSource(library.Crates);
    CoinContainer->SetDataSource(library.Coins);
    GemContainer->SetDataSource(library.Gems);
}

void StorePanelController::SliceGrid(GridView& grid) const { grid.SetLineLayout(Justify::Center, SpacingX); }

} // namespace Game
