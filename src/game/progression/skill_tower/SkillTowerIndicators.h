#pragma once

#include "engine/scene/Component.h"
#include "game/progression/skill_tower/SkillTowerData.h"

namespace Torvelin {
class BoolRef;
class TorvelinProgressBar;
} // namespace Torvelin

namespace Game {

class SkillTowerController;

/// Fills a column's bar as far as its perks are bought.
class SkillTowerBarController final : public Engine::Component {
public:
    Engine::Ref<Torvelin::TorvelinProgressBar> Bar;
    SkillTowerType TowerType = SkillTowerType::Minor;
    SkillTowerLibrary* Library = nullptr;
    Engine::Ref<SkillTowerController> TowerController;
    Engine::Ref<Engine::Transform> ContentParent; ///< Its children are the minor rows, all of them.

private:
    void Enabled() override;
    void Started() override { UpdateBar(); }
    void Disabled() override;

    void UpdateBar();
};

/// Fills the levels' bar as far as the player's level.
class SkillTowerLevelBar final : public Engine::Component {
public:
    Engine::Ref<Torvelin::TorvelinProgressBar> Bar;
    SkillTowerLibrary* Library = nullptr;

private:
    void Enabled() override;
    void Disabled() override;

    void UpdateBar();
};

/// Writes, every frame, whether the next perk of either column can be bought and paid for.
class SkillTowerNotificationController final : public Engine::Component {
public:
    Torvelin::BoolRef* CanUnlockPerkInSkillTower = nullptr;
    SkillTowerLibrary* Library = nullptr;

private:
    void Update() override;

    bool CanBuyNext(SkillTowerType type) const;
};

} // namespace Game
