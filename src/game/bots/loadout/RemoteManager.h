#pragma once

#include "torvelin/services/Singletons.h"

#include <map>
#include <optional>

namespace Game {

class ChapterLibrary;

/// Chooses the chapters' difficulty grades by the publisher's remote setting, once that has arrived.
class RemoteManager final : public Torvelin::TorvelinSingletonPersistent<RemoteManager> {
public:
    /// Chapter number to grade.
    using GradeTable = std::map<int, int>;

    ChapterLibrary* AllChapters = nullptr;
    const GradeTable EasyAB{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
    const GradeTable DefaultAB{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
    const GradeTable HardAB{{1, 3}, {2, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 5}};

    int CHAPTER_COUNT() const;
    const GradeTable& ChapterDifficulty() const { return _chapterDifficulty; }
    /// Nothing for a chapter that the tables do not list.
    std::optional<int> TryGetDifficulty(int chapterNo) const;
    void SetDefaultValues() { _chapterDifficulty = DefaultAB; }

private:
    void Created() override;

    void GetValues();

    GradeTable _chapterDifficulty;
};

} // namespace Game
