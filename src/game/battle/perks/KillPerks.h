#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Game {

class PlayerStatController;
class StatPerk;

struct KillInfo;

/// Base of the player's perks that answer its kills. The perk's flag is read once, at the start.
class KillPerk : public Engine::Component {
protected:
    explicit KillPerk(std::string_view saveKey) : _saveKey(saveKey) {}

private:
    virtual void RewardKill() = 0;
    void Started() override;
    void OnKillInfoCollected(const KillInfo& killInfo);

    std::string_view _saveKey;
};

/// Heals the player for every kill.
class HealShotController final : public KillPerk {
public:
    HealShotController();

    float HealPercentage = 0.0f; ///< A share of the maximum health, 0..1.

private:
    void RewardKill() override;
};

/// Speeds the player up for a while with every kill.
class StackableSpeedPerkController final : public KillPerk {
public:
    StackableSpeedPerkController();

    int MaxStacks = 5;
    StatPerk* SpeedPerk = nullptr; ///< Its modifier is a timed one.
    Engine::Ref<PlayerStatController> StatController;

private:
    void RewardKill() override;

    int _currentStackCount = 0;
};

} // namespace Game
