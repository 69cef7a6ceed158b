#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class GameEvent;
class IntRef;
} // namespace Torvelin

namespace Game {

class PlayerStatControllerRef;
class XpReward;
struct KillInfo;

/// Collects a battle's XP, for time survived and for the player's kills, and pays it at the end.
class BattleXpController final : public Engine::Component {
public:
    static constexpr int XP_PER_MINUTE = 10;
    static constexpr int XP_PER_KILL = 10;

    std::string PlayerName = "You";
    Torvelin::IntRef* PlayerKillCountRef = nullptr;
    PlayerStatControllerRef* StatController = nullptr;
    Torvelin::GameEvent* PlayerGetsKill = nullptr;

    /// Starts or stops counting. Starting puts the still growing reward on the paid-reward list.
    void SetActive(bool isActive);
    /// Pays with the player's XP multiplier. That resets the listed amount, so show the list first.
    void PayReward();
    /// The player's, or the last one it had once its body has gone; PayReward applies it.
    float XpMultiplier();

private:
    void Created() override;
    void Update() override;

    void RememberMultiplier();
    void KillConfirmed(const KillInfo& killInfo);
    void Collect(int xp);

    float _timeSinceLastXpGain = 0.0f;
    bool _isActivated = false;
    float _xpMultiplier = 1.0f; ///< The player's, while there is one.
    std::shared_ptr<XpReward> _xpReward;
};

} // namespace Game
