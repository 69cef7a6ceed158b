/*
 * Fills a chapter's card from its data and derives its done and locked states by comparing the
 * chapter with the shared current index. BindData must come before UpdateUI, which reads the
 * stored chapter.
 */
#include "game/menus/chapters/ChapterScrollUi.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/menus/chapters/ChapterSo.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

void ChapterScrollUi::BindData(const ChapterSo& chapterSo)
{
    _data = &chapterSo;
    ChapterNameTextBlock->SetText(Format("Chapter {}", chapterSo.ChapterNo));
    DescriptionTextBlock->SetText(chapterSo.ChapterDescription);
    ChapterIcon->SetImage(chapterSo.ChapterIcon);
    ChapterOverlayIcon->SetImage(chapterSo.ChapterIcon);
    UpdateUI();
}

void ChapterScrollUi::SetScale(float targetScale)
{
    // The target is empty until the first call, so that call starts a tween whatever the scale.
    if (std::exchange(_targetScale, targetScale) == targetScale) {
        return;
    }
    // The running tween is stopped first, or two would drive the same transform.
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(ChapterIcon->GetObject().Parent()->GetTransform(), targetScale, SCALE_DURATION);
}

void ChapterScrollUi::UpdateUI()
{
    // The last chapter is not marked done even when completed.
    const bool isDone = _data->IsCompleted() && !_data->IsLastChapter;
    const bool isLocked = CurrentChapterIndex->Value() < _data->ChapterNo;
    DoneState->SetActive(isDone);
    LockState->SetActive(isLocked);
    ChapterOverlayIcon->GetObject().SetActive(isDone || isLocked);
    DescriptionContainer->SetActive(isLocked && !isDone && !_data->ChapterDescription.empty());
    LockDescriptionText->SetText(Format("Clear chapter {}\nto unlock", _data->ChapterNo - 1));
}

} // namespace Game
