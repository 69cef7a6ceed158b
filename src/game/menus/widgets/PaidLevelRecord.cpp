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
    Level = std::max(1, std::min(SaveStore::LoadOrInitialise(SAVE_KEY, playerLevel), playerLevel));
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
