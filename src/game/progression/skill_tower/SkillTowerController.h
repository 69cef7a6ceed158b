#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ListView;
class UiBlock;
} // namespace Engine

namespace Game {

class SkillTowerData;
class SkillTowerLibrary;
class VekaScrollHelper;

/// The skill tower's screen: fills its three columns, scrolls to the next minor perk, and saves what was bought.
class SkillTowerController final : public Engine::Component {
public:
    // UI units. The rows' templates must be as high.
    static constexpr float MINOR_ROW_HEIGHT = 300.0f;
    static constexpr float LEVEL_ROW_HEIGHT = 900.0f; ///< The major rows' too.

    Engine::Ref<Engine::ListView> MinorPerkList;
    Engine::Ref<Engine::ListView> MajorPerkList;
    Engine::Ref<Engine::ListView> LevelList;
    SkillTowerLibrary* Library = nullptr;
    // The perks' bars run from the middle of the first row to the middle of the last.
    Engine::Ref<Engine::UiBlock> MinorProgressBlock;
    Engine::Ref<Engine::UiBlock> MajorProgressBlock;
    Engine::Ref<Engine::UiBlock> LevelProgressBlock;
    Engine::Ref<VekaScrollHelper> ScrollHelper;

    /// How far up the levels the last bought major perk stands, 0..1; 0 while none is bought.
    float GetMajorPerksProgress() const;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { Save(); }
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;

    SkillTowerLibrary& Tower() const;
    void BuildMajorRows();
    void SetColumnHeights();
    void ScrollToNextPerk();
    void Save() const;

    std::vector<std::shared_ptr<SkillTowerData>> _majorPerksWithBlank; ///< One for each level up to the last perk's.
};

} // namespace Game
