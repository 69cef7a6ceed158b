#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class GameEvent;
class IntRef;
} // namespace Torvelin

namespace Game {

class PlayerStatControllerRef;

/// Shows the next unpaid level each time it is enabled, and pays it on the claim. It goes by the PaidLevelRecord, so a
/// level that was gained elsewhere, or left unclaimed, is still there to be shown.
class LevelUpPanel final : public Engine::Component {
public:
    static constexpr int REWARD_SECONDS = 86400; ///< The play time whose coins a level gives.

    Torvelin::IntRef* PlayerLevel = nullptr;
    Engine::Ref<Engine::TextBlock> LevelText;
    Engine::Ref<Engine::TextBlock> CoinAmountText;
    Engine::Ref<Engine::TextBlock> DamageAmountText;
    Engine::Ref<Engine::TextBlock> HealthAmountText;
    PlayerStatControllerRef* PlayerStats = nullptr;
    Torvelin::GameEvent* OpenLevelUpPanel = nullptr;

    void LoadLatestPaidLevel();
    /// Raises OpenLevelUpPanel when the panel is closed and a level is waiting.
    void OpenIfLevelIsUnpaid();
    /// Pays the level shown last, once, and asks for the panel again when another is waiting.
    void PayRewards();

private:
    void Enabled() override;
    void RaiseStats() const;

    int _latestPaidLevel = 1; ///< While the panel is open, the level that it shows.
};

} // namespace Game
