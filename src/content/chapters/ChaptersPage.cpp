/*
 * Builds the menu page with the carousel of chapter cards. BuildCard lays out a card and hands its
 * empty texts and pictures to a ChapterScrollUi, which knows the chapter it shows. The page gives
 * that builder to the carousel as a prefab, along with the chapter library, and adds a scroller
 * that works on the same row.
 */
#include "content/chapters/ChaptersPage.h"

#include "content/chapters/Chapters.h"
#include "content/menu/MenuScreen.h"
#include "content/ui/Icons.h"
#include "game/menus/chapters/ChapterCarousel.h"
#include "game/menus/chapters/ChapterScrollUi.h"
#include "game/menus/chapters/ChapterSo.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

// Used for the card itself and for the carousel's ChapterViewWidth, which have to agree for the
// cards to be centred properly.
constexpr float CARD_WIDTH = 760.0f;
// The picture and its shadowed overlay both take this size, so that one covers the other exactly.
constexpr float PICTURE_SIZE = 560.0f;
/// The frames a second at which the cards keep up with the finger.
constexpr float SCROLL_SPEED = 60.0f;

/// Fills the foot of a card; the answer is its label.
Ui::Builder AddState(const Ui::Builder& state, const Icons::Picture& icon, std::string_view text)
{
    // The same layout serves the three states. The returned label lets the caller tint a fixed
    // text, or keep it for one that is filled in later, as with the lock.
    state.Floating().AsRow();
    state.Icon(icon, 110);
    return state.Label(text);
}

void BuildCard(SceneObject& object)
{
    const UiTheme& theme = Theme();
    const auto root = Ui::Builder(object).Size(CARD_WIDTH, 1420);
    const auto panel = root.Panel("Panel").AsColumn().Padding({36, 36, 120, 36});
    auto& card = root.Add<ChapterScrollUi>();
    card.CurrentChapterIndex = Chapters().CurrentChapterIndex;
    // The ribbon starts empty. What the card needs is the text inside it, which is found by the
    // name "Caption".
    card.ChapterNameTextBlock = root.Ribbon("").Width(520).Pin(Align::Top).Find("Caption");

    const auto stage = panel.Group("Stage");
    stage.Icon(Icons::Halo, 700).Tint(theme.Shine);
    const auto picture = stage.Group("Picture").Size(PICTURE_SIZE);
    card.ChapterIcon = picture.Icon(nullptr, PICTURE_SIZE);
    card.ChapterOverlayIcon = picture.Icon(nullptr, PICTURE_SIZE).Tint(theme.Shadow);

    const auto description = panel.Group("Description").Height(200);
    card.DescriptionContainer = description;
    card.DescriptionTextBlock = description.Label("").Size(Ui::FILL, Ui::FILL).Wrapped().Tint(theme.MutedText);

    // The three states are built on the same foot. The card component is given the done and locked
    // ones, while the current one is switched by the lambda below.
    const auto foot = panel.Group("State").Height(200);
    const auto current = foot.Card("Current", theme.Backdrop);
    AddState(current, Icons::TabBattle, "You are here").Tint(theme.GoldText);
    const auto done = foot.Card("Done", theme.Backdrop);
    AddState(done, Icons::Tick, "Cleared").Tint(theme.Green.Light);
    card.DoneState = done;
    const auto locked = foot.Card("Locked", theme.Backdrop);
    card.LockDescriptionText = AddState(locked, Icons::Lock, "");
    card.LockState = locked;

    // `current` is captured by value because this local ends with the function. `card` can be
    // captured by reference, as it names the component on the object.
    const auto markCurrent = [&card, current] {
        // With the index at 3, only the card whose ChapterNo is 3 shows "You are here".
        current.Object().SetActive(card.GetData()->ChapterNo == card.CurrentChapterIndex->Value());
    };
    // Not called directly here, because the card has no chapter data yet while it is being built,
    // and the lambda dereferences it. The second connection repeats the test whenever the player
    // moves to another chapter.
    OnMoment(object, ExecutionTime::Started).Connect(card, markCurrent);
    card.CurrentChapterIndex->OnValueChanged.Connect(card, markCurrent);
}

} // namespace

void AddChaptersPage(const MenuScreen& menu)
{
    const Ui::Builder& page = menu.Page(MenuTab::Chapters);
    page.Label("Chapters", 120).At(Align::Top, 0, -90);
    page.Label("Open every chest of a chapter to move on.").Tint(Theme().MutedText).At(Align::Bottom, 0, 150);

    const auto row = page.Group("Carousel").AsRow(60);
    auto& carousel = row.Add<ChapterPanelController>();
    // The row plays two parts: it holds the cards, and it is the block that both the carousel and
    // the scroller move.
    carousel.ChapterIconContainer = row;
    carousel.ChapterViewPrefab = {"ChapterCard", BuildCard};
    carousel.Library = Chapters().Library;
    carousel.ScrollTargetBlock = row;
    carousel.ChapterViewWidth = CARD_WIDTH;
    // Tied to the enabling of the row and not to its creation, so the carousel returns to the
    // current chapter when the page is shown again.
    OnMoment(row.Object(), ExecutionTime::Enabled).Connect(carousel, &ChapterPanelController::CenterCurrentChapter);

    auto& scroller = row.Add<ChapterPanelScroller>();
    scroller.PanelController = carousel;
    scroller.ScrollSpeed = SCROLL_SPEED;
    scroller.ScrollTargetBlock = row;
}

} // namespace Content
