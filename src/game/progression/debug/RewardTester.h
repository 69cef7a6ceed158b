#pragma once

#include "engine/scene/Component.h"

namespace Game {

class LootRewardCore;

/// Pays sample rewards, and shows their icons a second later. No shipped scene holds one.
class RewardTester final : public Engine::Component {
public:
    void PayCoinReward();
    void PayEquipmentReward();
    void PayTokenReward();
    void PayXpReward();

private:
    void Pay(const std::shared_ptr<LootRewardCore>& reward);
};

} // namespace Game
