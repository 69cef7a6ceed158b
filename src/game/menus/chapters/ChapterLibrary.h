#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"

namespace Torvelin {
class IntRef;
}

namespace Game {

class ChapterSo;

/// All the chapters in order, and which of them the player is in.
class ChapterLibrary final : public Engine::Asset {
public:
    Engine::Signal<> OnChapterChanged;
    std::vector<ChapterSo*> ChapterList;
    Torvelin::IntRef* CurrentChapterIndex = nullptr; ///< The chapter's number, from 1.

    /// Null only for an empty list.
    ChapterSo* GetCurrentChapter() const;
    /// Null in the last chapter.
    ChapterSo* GetNextChapter() const;
    /// From 0.
    int GetCurrentChapterIndex() const;
    int GetChapterCount() const { return static_cast<int>(ChapterList.size()); }
    bool HasWonABattle() const;

    /// Moves on a chapter and opens what that one unlocks.
    void IncreaseChapterIndex();
    /// Writes `number`, and then that held to the chapters there are.
    void SetCurrentChapter(int number);
    /// Reports it to the analytics.
    void RaiseUnlockChapterEvent(int index) const;

    void Save() const;
    void Load();
};

} // namespace Game
