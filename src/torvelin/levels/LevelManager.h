#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

class IntRef;

/// Keeps the saved level number, builds that level, and tells the publishing SDK how it goes.
class LevelManager final : public Engine::Component {
public:
    static constexpr std::string_view CURRENT_LEVEL_SAVE_KEY = "CurrentLevel";

    IntRef* CurrentLevel = nullptr;                   ///< Counts from 1.
    std::vector<Engine::Prefab> TutorialLevelPrefabs; ///< Played once, first.
    std::vector<Engine::Prefab> LevelPrefabs;         ///< Then these, in a cycle. Without any, nothing is built.

    void Load();
    void Save();
    void InstantiateCurrentLevel();
    void LevelStartedEvent();
    void LevelFailedEvent();
    /// Reports the present level, then moves on to the next and saves.
    void LevelCompletedEvent();

private:
    void Created() override;

    IntRef& Level() const;
};

} // namespace Torvelin
