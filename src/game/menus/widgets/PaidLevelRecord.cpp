#include "game/menus/widgets/PaidLevelRecord.h"

#include "engine/save/SaveStore.h"
#include "game/progression/xp/PlayerXpController.h"

using namespace Engine;

namespace Game {

void PaidLevelRecord::SetLevel(int level)
{
    Level = level;
    _unsaved.MarkChanged();
}

void PaidLevelRecord::Save() const { SaveStore::Save(SAVE_KEY, Level); }

void PaidLevelRecord::Created()
{
    TorvelinSingletonPersistent::Created();
    const int playerLevel = PlayerXpController::Instance()->Level();
    const int saved = SaveStore::LoadOrInitialise(SAVE_KEY, playerLevel);
    // Outside the levels reached the record is damaged, and any lower level would be paid again.
    Level = saved >= 1 && saved <= playerLevel ? saved : playerLevel;
}

void PaidLevelRecord::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        Save();
    }
}

void PaidLevelRecord::PauseChanged(bool isPaused)
{
    if (isPaused) {
        Save();
    }
}

} // namespace Game
