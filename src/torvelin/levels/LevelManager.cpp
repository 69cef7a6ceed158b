/*
 * The level number is loaded into a shared value on creation, before a level is built from it.
 * Completing a level raises and saves the number but builds nothing; the next
 * InstantiateCurrentLevel uses it.
 */
#include "torvelin/levels/LevelManager.h"

#include "engine/save/SaveStore.h"
#include "engine/services/PublishingSdk.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void LevelManager::Created()
{
    Load();
    InstantiateCurrentLevel();
}

IntRef& LevelManager::Level() const { return Require(CurrentLevel, "CurrentLevel"); }

void LevelManager::Load() { Level().SetValue(std::max(SaveStore::Load(CURRENT_LEVEL_SAVE_KEY, 1), 1)); }

void LevelManager::Save() { SaveStore::Save(CURRENT_LEVEL_SAVE_KEY, Level().Value()); }

void LevelManager::InstantiateCurrentLevel()
{
    if (LevelPrefabs.empty()) {
        return;
    }
    const auto index = static_cast<std::size_t>(std::max(Level().Value(), 1) - 1);
    if (index < TutorialLevelPrefabs.size()) {
        TutorialLevelPrefabs[index].Instantiate();
    } else {
        // With 3 tutorials and 5 levels, level 4 has index 3 and takes the first of the cycle;
        // level 9 has index 8, and (8 - 3) % 5 = 0 takes it again.
        LevelPrefabs[(index - TutorialLevelPrefabs.size()) % LevelPrefabs.size()].Instantiate();
    }
}

void LevelManager::LevelStartedEvent() { PublishingSdk::Current().LevelStarted(Level().Value(), ""); }

void LevelManager::LevelFailedEvent() { PublishingSdk::Current().LevelFailed(Level().Value(), ""); }

void LevelManager::LevelCompletedEvent()
{
    PublishingSdk::Current().LevelCompleted(Level().Value(), "");
    Level().MathAdd(1);
    Save();
}

} // namespace Torvelin
