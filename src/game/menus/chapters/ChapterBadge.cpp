/*
 * Shows the current chapter on a badge and animates the change to another. The library's
 * OnChapterChanged starts ChangeChapter, which shrinks the badge; when that is done,
 * BringBadgeBack binds the new chapter, grows the badge and at last raises the event.
 */
#include "game/menus/chapters/ChapterBadge.h"

#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterSo.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float SHRINK_DELAY = 0.75f;
constexpr float GROW_DELAY = 0.5f;
constexpr float SCALE_SECONDS = 0.25f;
constexpr float SETTLE_SECONDS = 0.5f;

} // namespace

void ChapterMainUi::BindData(const ChapterSo& chapterSo)
{
    ChapterNameTextBlock->SetText(Format("Chapter {}", chapterSo.ChapterNo));
    ChapterIcon->SetImage(chapterSo.ChapterIcon);
}

void MainScreenChapterController::Created()
{
    Library->OnChapterChanged.Connect(*this, &MainScreenChapterController::ChangeChapter);
}

void MainScreenChapterController::ShowCurrentChapter()
{
    Element->BindData(Require(Library->GetCurrentChapter(), "chapter"));
}

void MainScreenChapterController::ChangeChapter()
{
    // Counted from the signal, the badge is gone after 1.0 s (0.75 + 0.25), back at 1.75 s, and
    // the event follows at 2.25 s.
    Tweens::Scale(Element->GetTransform(), 0.0f, SCALE_SECONDS)
        .SetEase(Ease::InBack)
        .SetDelay(SHRINK_DELAY)
        .SetOwner(*this)
        .OnComplete([this] { BringBadgeBack(); });
}

void MainScreenChapterController::BringBadgeBack()
{
    // Bound at scale zero, so the swap is not seen. The chapter is the one current now, not when
    // the signal came.
    ShowCurrentChapter();
    const auto announce = [this] { ChaterCompleteEvent->Raise(this); };
    Tweens::Scale(Element->GetTransform(), 1.0f, SCALE_SECONDS)
        .SetEase(Ease::OutBack)
        .SetDelay(GROW_DELAY)
        .SetOwner(*this)
        .OnComplete([this, announce] { Tweens::DelayedCall(*this, SETTLE_SECONDS, announce); });
}

} // namespace Game
