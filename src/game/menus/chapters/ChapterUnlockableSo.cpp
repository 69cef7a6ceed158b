/*
 * Keeps unlocks in the save store under a key made of the stem and the chapter number. The base
 * class handles the unlock itself, and the map adds a one-time request to be selected.
 */
#include "game/menus/chapters/ChapterUnlockableSo.h"

#include "engine/save/SaveStore.h"

using namespace Engine;

namespace Game {

void ChapterUnlockableSo::Unlock(int chapterNo)
{
    ChapterNo = chapterNo;
    // Unlocking again is harmless: the signal is not invoked a second time.
    if (IsUnlocked) {
        return;
    }
    IsUnlocked = true;
    Save(chapterNo);
    OnUnlock.Invoke();
}

void ChapterUnlockableSo::Save(int chapterNo)
{
    ChapterNo = chapterNo;
    SaveStore::Save(UnlockedKey(), IsUnlocked);
}

void ChapterUnlockableSo::Load(int chapterNo)
{
    ChapterNo = chapterNo;
    IsUnlocked = SaveStore::Load(UnlockedKey(), false);
}

std::string ChapterUnlockableSo::UnlockedKey() const { return Format("{}_{}", SaveKey, ChapterNo); }

void UnlockableMap::Unlock(int chapterNo)
{
    ChapterUnlockableSo::Unlock(chapterNo);
    if (!_forceSelectMapBefore) {
        ForceSelectMap = true;
        // This second flag remembers the request after ForceSelectMap is cleared, so a repeated
        // unlock does not force the map again.
        _forceSelectMapBefore = true;
        Save(chapterNo);
    }
}

void UnlockableMap::Save(int chapterNo)
{
    ChapterUnlockableSo::Save(chapterNo);
    SaveStore::Save(ForceKey(), ForceSelectMap);
    SaveStore::Save(ForcedBeforeKey(), _forceSelectMapBefore);
}

void UnlockableMap::Load(int chapterNo)
{
    // The base call comes first because it sets ChapterNo, from which both keys below are built.
    ChapterUnlockableSo::Load(chapterNo);
    ForceSelectMap = SaveStore::Load(ForceKey(), false);
    _forceSelectMapBefore = SaveStore::Load(ForcedBeforeKey(), false);
}

} // namespace Game
