#pragma once

#include "torvelin/services/Singletons.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

class XpManager;

/// The player's level and XP, saved at every change. It needs an XpManager on its object.
class PlayerXpController final : public Torvelin::TorvelinSingletonPersistent<PlayerXpController> {
public:
    static constexpr std::string_view LEVEL_SAVE_KEY = "PlayerXpLevel";
    static constexpr std::string_view XP_SAVE_KEY = "PlayerXp";
    static constexpr std::string_view GRAPH_NAME = "PlayerXp";

    /// Once for each level gained. Creating or disabling the service drops its subscribers.
    Engine::Signal<> OnLevelUp;
    Torvelin::IntRef* CurrentXp = nullptr; ///< Inside the current level.
    Torvelin::IntRef* CurrentLevel = nullptr;
    Torvelin::Float01Ref* XpRatio = nullptr;

    int Level() const;
    int Xp() const;
    /// What is over the target carries into the next level. A negative amount never costs a level.
    void AddXp(int xp);
    /// Not held to 0..1.
    float GetXpRatio() const;
    int GetTargetXpOnThisLevel() const { return _targetXp; }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void SetXp(int xp);
    void LevelUp();
    void UpdateTargetValue();
    void UpdateRatio();
    void Load();
    void Save();

    Engine::Ref<XpManager> _xpManager;
    int _targetXp = Engine::MAX_INT;
};

} // namespace Game
