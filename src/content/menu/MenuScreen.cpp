/*
 * Builds the frame that the menu's features are placed in, as a stack of screens whose order
 * numbers decide what covers what. The base screen holds the pages and the two bars; above it come
 * the popups, the touch blocker, the results with the hint line, and the level-up. Build returns
 * handles to these parts, and features then use AddSideButton for entries beside the battle page's
 * picture.
 */
#include "content/menu/MenuScreen.h"

#include "content/chapters/Chapters.h"
#include "content/menu/FeatureLocks.h"
#include "content/menu/LevelUpPopup.h"
#include "content/menu/ResultsPanel.h"
#include "content/menu/TabBar.h"
#include "content/scenes/SceneBasics.h"
#include "content/ui/Icons.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

// The level-up comes uninvited, so nothing may lie over it.
constexpr int BLOCKER_ORDER = ScreenOrder::POPUPS + 1;
// One above the blocker, so results and hints stay visible and can be tapped even while the menu
// beneath takes no touches.
constexpr int RESULTS_ORDER = ScreenOrder::POPUPS + 2;
constexpr int LEVEL_UP_ORDER = ScreenOrder::TUTORIAL + 1;

constexpr float SIDE_BUTTON_SIZE = 176.0f;

// The cover starts hidden, so the screen object carries the connections. The cover is a plain
// switch and not a counter: after two BlockMenu events a single UnblockMenu frees the menu.
void AddBlocker()
{
    const auto screen = Ui::Builder::Screen("Blocker", BLOCKER_ORDER);
    SceneObject& cover = screen.Group("NonInteractableOverlay").BlocksTouches().Hidden().Object();
    OnEvent(screen.Object(), MenuEvents().BlockMenu).Connect(cover, [&cover] { cover.SetActive(true); });
    OnEvent(screen.Object(), MenuEvents().UnblockMenu).Connect(cover, [&cover] { cover.SetActive(false); });
}

Ui::Builder AddSide(const Ui::Builder& page, const char* name, Align corner)
{
    return page.Column(name, 70).Width(SIDE_BUTTON_SIZE).At(corner).Margin({30, 30, 60, 0});
}

} // namespace

MenuScreen MenuScreen::Build()
{
    const auto screen = Ui::Builder::Screen("Menu");
    screen.Backdrop();
    const auto pages = screen.Group("Pages").Margin({.Top = Theme().TopBarHeight, .Bottom = Theme().BottomBarHeight});
    const Content::TopBar topBar = AddTopBar(screen);
    const std::vector<TabParts> tabs = AddTabBar(screen, pages);
    // Indexed by the enum's value, so the tabs have to come back from AddTabBar in the order of
    // MenuTab.
    const Ui::Builder& battlePage = tabs[static_cast<int>(MenuTab::Battle)].Page;

    AddBlocker();
    const auto results = Ui::Builder::Screen("ResultsLayer", RESULTS_ORDER);
    ChestResultUiController& crates = AddResultsPanel(results);
    AddHintLine(results);
    AddLevelUpPopup(Ui::Builder::Screen("LevelUpLayer", LEVEL_UP_ORDER));

    return {.Logic = SceneObject::Create("MenuLogic"),
            .TopBar = topBar,
            .Tabs = tabs,
            .LeftSide = AddSide(battlePage, "LeftSide", Align::TopLeft),
            .RightSide = AddSide(battlePage, "RightSide", Align::TopRight),
            .Popups = Ui::Builder::Screen("Popups", ScreenOrder::POPUPS),
            .CrateResults = crates};
}

// The button, dots, padlock and caption are siblings in one place, added in that order so that the
// padlock covers the button and the caption stays readable above it. The feature must not be null,
// since its name is read here.
SideButton MenuScreen::AddSideButton(MenuSide side, const std::string& name, const Icons::Picture& icon,
                                     UnlockableMeta* feature) const
{
    const auto place = (side == MenuSide::Left ? LeftSide : RightSide).Group(name + "Place").Size(SIDE_BUTTON_SIZE);
    const auto button = place.Button(name).Size(Ui::FILL, Ui::FILL);
    button.Icon(icon, 124);
    const Dots dots = Dots::Add(place);
    // The lock switches the holder and not the single dots, whose state belongs to the
    // notification controller.
    ShowOnceUnlocked(dots.Holder, feature);
    AddPadlock(place, name + "Lock", feature);
    place.Label(FeatureName(*feature), Theme().SmallFont).Pin(Align::Bottom, 0, -16);
    return {button, dots};
}

} // namespace Content
