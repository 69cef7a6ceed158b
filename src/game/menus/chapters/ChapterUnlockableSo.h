#pragma once

#include "engine/core/Signal.h"
#include "game/progression/rewards/LootRewardSo.h"

namespace Game {

/// Something that a chapter opens for good. Each operation takes, and keeps, the number of that chapter.
class ChapterUnlockableSo : public Engine::Asset {
public:
    Engine::Signal<> OnUnlock;
    bool IsUnlocked = false;
    std::string SaveKey;                                   ///< The stem of its keys.
    LootRewards RewardType = LootRewards::UnlockableStore; ///< What stands for it in the results panel.
    int ChapterNo = 0;

    virtual void Unlock(int chapterNo);
    virtual void Save(int chapterNo);
    virtual void Load(int chapterNo);

protected:
    ChapterUnlockableSo() = default;

    std::string UnlockedKey() const;
};

/// A feature of the menu.
class UnlockableMeta final : public ChapterUnlockableSo {};

/// An arena, which the roulette lands on once as soon as it is open.
class UnlockableMap final : public ChapterUnlockableSo {
public:
    bool ForceSelectMap = false;

    void Unlock(int chapterNo) override;
    void Save(int chapterNo) override;
    void Load(int chapterNo) override;

private:
    std::string ForceKey() const { return UnlockedKey() + "_forceSelectMap"; }
    std::string ForcedBeforeKey() const { return ForceKey() + "_before"; }

    bool _forceSelectMapBefore = false;
};

} // namespace Game
