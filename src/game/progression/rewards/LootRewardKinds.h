#pragma once

#include "game/progression/equipment/EquipmentTypes.h"
#include "game/progression/rewards/LootRewardCore.h"

namespace Game {

class EquipmentDataSo;
class EquipmentRewardSo;
class UpgradeToken;

/// So many coins.
class CoinReward final : public LootRewardCore {
public:
    explicit CoinReward(int amount) : LootRewardCore(amount, LootRewards::Coin) {}

    void Pay(float multiplier) override;
};

/// The coins that a span of time is worth at the player's level.
class CoinTimeReward final : public LootRewardCore {
public:
    static constexpr float COIN_PER_SECOND = 250.0f / 3600.0f; ///< For each player level.

    explicit CoinTimeReward(int seconds);
    CoinTimeReward(int seconds, int playerLevelOverride);

    void Pay(float multiplier) override;
};

/// So many gems.
class GemReward final : public LootRewardCore {
public:
    explicit GemReward(int amount) : LootRewardCore(amount, LootRewards::Gem) {}

    void Pay(float multiplier) override;
};

/// So much XP; the one kind that paying does not put on the paid-reward list.
class XpReward final : public LootRewardCore {
public:
    explicit XpReward(int amount) : LootRewardCore(amount, LootRewards::Xp) {}

    void Pay(float multiplier) override;
};

/// Keys for one kind of crate.
class KeyReward final : public LootRewardCore {
public:
    explicit KeyReward(int amount) : LootRewardCore(amount, LootRewards::Key) {}

    CrateTypes ChestType = CrateTypes::Bronze;

    /// Also sets the kind's icon, which all key rewards share; Icon() stays this reward's own.
    void SetChestType(CrateTypes chestType);
    void RandomizeChestType();
    /// Repeatable: seeds in 0..1 spread evenly over the kinds.
    void RandomizeChestType(float seed);
    void Pay(float multiplier) override;
    /// The key of its own crate.
    const Engine::Sprite* Icon() const override;
};

/// Upgrade tokens of one kind. It ignores the multiplier.
class TokenReward final : public LootRewardCore {
public:
    /// Of the kind that a randomly rolled item would use.
    explicit TokenReward(int amount);
    explicit TokenReward(const UpgradeToken* token) : LootRewardCore(1, LootRewards::Token), Token(token) {}

    const UpgradeToken* Token = nullptr;

    TokenRewardSo* TokenData() const;
    void Pay(float multiplier) override;
    /// Its token's.
    const Engine::Sprite* Icon() const override;
};

/// One item, made with the reward and the player's once paid. It ignores amount and multiplier.
class EquipmentReward final : public LootRewardCore {
public:
    // Rolled from the kind's own table.
    explicit EquipmentReward(int amount);
    EquipmentReward(int amount, EquipmentRarity rarity);
    EquipmentReward(int amount, float seed);

    EquipmentReward(int amount, const EquipmentRewardSo* rewardSo);
    /// Common and at level 1.
    explicit EquipmentReward(EquipmentDataSo* equipmentData);

    std::shared_ptr<EquipmentInstance> Equipment; ///< Null when there was no table to roll from.

    void Pay(float multiplier) override;
    /// Its item's.
    const Engine::Sprite* Icon() const override;

private:
    const EquipmentRewardSo* OwnTable() const;
};

/// News of something a chapter opened. Paying credits nothing: the unlockable opens itself.
class ChapterUnlockableReward final : public LootRewardCore {
public:
    /// Its asset is that of coins until SetData is called.
    explicit ChapterUnlockableReward(int amount, LootRewards type = LootRewards::Coin);

    LootRewards Type;

    /// Loads the asset of `Type`.
    void SetData();
    void Pay(float multiplier) override;
    LootRewards GetRewardType() const override { return Type; }
};

} // namespace Game
