#pragma once

#include "engine/core/Math.h"
#include "game/progression/rewards/LootRewardSo.h"

#include <memory>
#include <vector>

namespace Game {

/// Something the player is given. Always make one with std::make_shared: paying puts it on the paid-reward list.
class LootRewardCore : public std::enable_shared_from_this<LootRewardCore> {
public:
    virtual ~LootRewardCore() = default;

    int Amount;

    /// Null when the kind's asset is missing; the reward still pays.
    LootRewardSo* Data() const { return _data; }
    /// The picture of this very reward, which its flying icons show; by default its kind's.
    virtual const Engine::Sprite* Icon() const;
    virtual void Pay(float multiplier) = 0;
    /// `Amount` times the multiplier, rounded half to even: what the kinds that take a multiplier credit.
    int ScaledAmount(float multiplier) const;
    virtual LootRewards GetRewardType() const { return _kind; }

    /// Flies icons from that viewport point to the reward's counter. They only show it; Pay credits it.
    void PlayUiAnimation(Engine::Vector2 viewportPosition) const;
    /// The same from a random point near the middle of the screen.
    void PlayUiAnimationNearCentre() const;

protected:
    LootRewardCore(int amount, LootRewards kind);

    /// Answers whether the asset exists.
    bool LoadData(LootRewards kind);
    /// Lists what was credited: the reward itself, or a copy of it holding `paidAmount` when a multiplier changed the
    /// amount. Rewards shared by many pick-ups are paid by collectors with different multipliers.
    template <class Kind>
    static void RecordAsPaid(Kind& reward, int paidAmount);
    static void AddToPaidList(std::shared_ptr<LootRewardCore> reward);

private:
    LootRewards _kind;
    LootRewardSo* _data = nullptr;
};

template <class Kind>
void LootRewardCore::RecordAsPaid(Kind& reward, int paidAmount)
{
    if (paidAmount == reward.Amount) {
        AddToPaidList(reward.shared_from_this());
        return;
    }
    auto paid = std::make_shared<Kind>(reward);
    paid->Amount = paidAmount;
    AddToPaidList(std::move(paid));
}

using RewardList = std::vector<std::shared_ptr<LootRewardCore>>;

/// The rewards of one class, in order.
template <class Kind>
std::vector<std::shared_ptr<Kind>> RewardsOfKind(const RewardList& rewards)
{
    std::vector<std::shared_ptr<Kind>> matches;
    for (const auto& reward : rewards) {
        if (auto match = std::dynamic_pointer_cast<Kind>(reward)) {
            matches.push_back(std::move(match));
        }
    }
    return matches;
}

/// Stops at the int limits.
template <class Kind>
int TotalAmount(const std::vector<std::shared_ptr<Kind>>& rewards)
{
    int total = 0;
    for (const auto& reward : rewards) {
        total = Engine::SaturatingAdd(total, reward->Amount);
    }
    return total;
}

} // namespace Game
