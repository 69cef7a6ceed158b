/*
 * Reads the unlock flag afresh at each call, so a new unlock counts at once.
 */
#include "game/menus/chapters/FeatureOpener.h"

#include "game/menus/chapters/ChapterUnlockableSo.h"

namespace Game {

void FeatureOpener::Open()
{
    if (Feature->IsUnlocked) {
        Panel->SetActive(true);
    } else {
        OnRefused.Invoke();
    }
}

} // namespace Game
