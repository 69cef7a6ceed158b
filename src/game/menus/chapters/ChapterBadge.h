#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class GameEvent;
}

namespace Game {

class ChapterLibrary;
class ChapterSo;

/// The badge with a chapter's number and picture.
class ChapterMainUi final : public Engine::Component {
public:
    Engine::Ref<Engine::TextBlock> ChapterNameTextBlock;
    Engine::Ref<Engine::UiBlock2D> ChapterIcon;

    void BindData(const ChapterSo& chapterSo);
};

/// Keeps the badge on the current chapter, and swaps it with a flourish after an advance.
class MainScreenChapterController final : public Engine::Component {
public:
    Engine::Ref<ChapterMainUi> Element;
    ChapterLibrary* Library = nullptr;
    Torvelin::GameEvent* ChaterCompleteEvent = nullptr; ///< Raised once the new badge has settled.

private:
    void Created() override;
    void Started() override { ShowCurrentChapter(); }

    void ShowCurrentChapter();
    void ChangeChapter();
    void BringBadgeBack();
};

} // namespace Game
