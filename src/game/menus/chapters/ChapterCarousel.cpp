/*
 * Lays out a row of chapter cards and scrolls it by pointer. ChapterPanelController makes a card
 * for each chapter and records the layout offset that centres it. ChapterPanelScroller works from
 * those offsets in each update: it follows the pointer during a drag, runs on after the release,
 * then eases to the nearest card, which is shown larger.
 */
#include "game/menus/chapters/ChapterCarousel.h"

#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/GestureSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterScrollUi.h"
#include "game/menus/chapters/ChapterSo.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

constexpr float SNAP_SMOOTH_TIME = 0.1f;

} // namespace

void ChapterPanelController::UpdateScales(int currentActiveIndex)
{
    for (int index = 0; index < std::ssize(_chapterViews); ++index) {
        _chapterViews[index]->SetScale(index == currentActiveIndex ? ACTIVE_SCALE : 1.0f);
    }
}

void ChapterPanelController::CenterCurrentChapter()
{
    // ChapterNo counts from 1, the offsets from 0. The index fits because ChapterLibrary::Load
    // numbers the chapters by their place in the list.
    ScrollTargetBlock->SetLayoutOffset(
        _chapterOffsets.at(Require(Library->GetCurrentChapter(), "chapter").ChapterNo - 1));
}

void ChapterPanelController::Created()
{
    const float step = ChapterViewWidth + ScrollTargetBlock->Layout().Spacing;
    // Three cards of 500 with a spacing of 20 give a step of 520 and the offsets 520, 0 and -520.
    float offset = static_cast<float>(Library->GetChapterCount() - 1) * 0.5f * step;
    for (const ChapterSo* chapter : Library->ChapterList) {
        _chapterViews.push_back(
            ChapterViewPrefab.Instantiate(ChapterIconContainer.Get()).GetComponent<ChapterScrollUi>());
        _chapterViews.back()->BindData(*chapter);
        _chapterOffsets.push_back(offset);
        offset -= step;
    }
    CenterCurrentChapter();
}

void ChapterPanelController::Enabled()
{
    Library->OnChapterChanged.Connect(*this, &ChapterPanelController::RebindCards);
    // The chapter may have changed while the cards were hidden.
    RebindCards();
}

void ChapterPanelController::Disabled()
{
    Library->OnChapterChanged.Disconnect(*this, &ChapterPanelController::RebindCards);
}

void ChapterPanelController::RebindCards()
{
    for (const Ref<ChapterScrollUi>& card : _chapterViews) {
        // Each card gets its own chapter again, to show what has changed in it.
        card->BindData(*card->GetData());
    }
}

void ChapterPanelScroller::Update()
{
    ReadPointer();
    if (IsScrolling) {
        MoveBy(Input::PointerPosition().X - _lastMousePosition.X);
    }
    // Found after a drag has moved the row, then used both as the snap target and for the scales.
    const int active = ClosestCard();
    if (!IsScrolling && _inertiaTimeRemaining > 0.0f) {
        // The push fades in a straight line: a release at 20 pixels a frame gives 20 at first, and
        // 10 with 0.175 s left.
        MoveBy(_lastMouseVelocity.X * _inertiaTimeRemaining / INERTIA_DURATION);
        _inertiaTimeRemaining -= Time::Delta();
    } else if (!IsScrolling) {
        const float target = PanelController->GetChapterOffsets().at(active);
        ScrollTargetBlock->SetLayoutOffset(
            SmoothDamp(ScrollTargetBlock->LayoutOffset(), target, _snapVelocity, SNAP_SMOOTH_TIME, Time::Delta()));
    }
    PanelController->UpdateScales(active);
    // Stored last, so the next drag step or release measures the movement since this frame.
    _lastMousePosition = Input::PointerPosition();
}

void ChapterPanelScroller::ReadPointer()
{
    // A press anywhere on the cards' screen: not one on a panel over it, nor one that a settling panel keeps.
    if (GestureSystem::WasPressedOnScreenOf(*ScrollTargetBlock)) {
        IsScrolling = true;
        // Makes the first drag step zero. Without it the row would jump by the pointer's way since
        // the last frame.
        _lastMousePosition = Input::PointerPosition();
    }
    // The release of the tap that brought the carousel up is no fling.
    if (Input::WasPointerReleased() && IsScrolling) {
        IsScrolling = false;
        _lastMouseVelocity = Input::PointerPosition() - _lastMousePosition;
        _inertiaTimeRemaining = INERTIA_DURATION;
    }
}

int ChapterPanelScroller::ClosestCard() const
{
    const std::vector<float>& offsets = PanelController->GetChapterOffsets();
    const auto distance = [this](float offset) { return std::abs(offset - ScrollTargetBlock->LayoutOffset()); };
    // A tie goes to the earlier card. Update looks up the offset of the result, so there must be
    // at least one card.
    return static_cast<int>(std::ranges::min_element(offsets, {}, distance) - offsets.begin());
}

void ChapterPanelScroller::MoveBy(float pixels)
{
    const float screenScale = Application::Current().ScreenSize().X / ScreenSpace::REFERENCE_SIZE.X;
    // On a screen twice the reference width, 40 pixels become 20 layout units. With a ScrollSpeed
    // of 60 and a frame of 1/60 s, the row moves by just those 20.
    ScrollTargetBlock->SetLayoutOffset(ScrollTargetBlock->LayoutOffset() +
                                       pixels / screenScale * ScrollSpeed * Time::Delta());
}

} // namespace Game
