/*
 * Works out what each reward holds and pays it. Coins, gems and keys go through ScaledAmount,
 * credit the result, then hand the same number to RecordAsPaid, so that the paid list agrees with
 * the balance. Tokens and equipment are settled when the reward is made and carried until Pay; if
 * that left nothing, Pay logs an error and lists nothing. Icons come from the held token, item or
 * crate and fall back on the kind's own picture.
 */
#include "game/progression/rewards/LootRewardKinds.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "game/progression/rewards/EquipmentRewardSo.h"
#include "game/progression/rewards/SeededPick.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/xp/PlayerXpController.h"
#include "torvelin/currency/BalanceManager.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

constexpr std::string_view NO_EQUIPMENT_MESSAGE = "Equipment is null";

int CoinsForTime(int seconds, int playerLevel)
{
    // The product is taken in 64 bits because level times seconds can exceed an int. An hour at
    // level 4 is 14400 level-seconds, which comes to 1000 coins.
    const auto levelSeconds = static_cast<float>(std::int64_t{playerLevel} * seconds);
    return RoundToInt(levelSeconds * CoinTimeReward::COIN_PER_SECOND);
}

// The optional constraint, a rarity or a seed, picks the GetRandomEquipment overload. A missing
// table yields null, which Pay and Icon of EquipmentReward both check for.
template <class... Constraint>
std::shared_ptr<EquipmentInstance> RollItem(const EquipmentRewardSo* table, Constraint... constraint)
{
    if (table == nullptr) {
        Log::Error(NO_EQUIPMENT_MESSAGE);
        return nullptr;
    }
    return table->GetRandomEquipment(constraint...);
}

} // namespace

void CoinReward::Pay(float multiplier)
{
    // With Amount 10 and a multiplier of 1.5 this credits 15 and lists a copy holding 15, while
    // this reward keeps its 10 for the next collector.
    const int paid = ScaledAmount(multiplier);
    BalanceManager::AddToBalance(paid, CurrencyType::Coin);
    RecordAsPaid(*this, paid);
}

// The level is read when the reward is made, so levelling up before it is paid does not change the
// amount.
CoinTimeReward::CoinTimeReward(int seconds) : CoinTimeReward(seconds, PlayerXpController::Instance()->Level()) {}

CoinTimeReward::CoinTimeReward(int seconds, int playerLevelOverride)
    : LootRewardCore(CoinsForTime(seconds, playerLevelOverride), LootRewards::Coin)
{
}

void CoinTimeReward::Pay(float multiplier)
{
    const int paid = ScaledAmount(multiplier);
    BalanceManager::AddToBalance(paid, CurrencyType::Coin);
    // RecordAsPaid takes its Kind from `*this`, so a scaled copy is still a CoinTimeReward and
    // RewardHolder can tell it from plain coins.
    RecordAsPaid(*this, paid);
}

void GemReward::Pay(float multiplier)
{
    const int paid = ScaledAmount(multiplier);
    BalanceManager::AddToBalance(paid, CurrencyType::Gem);
    RecordAsPaid(*this, paid);
}

void XpReward::Pay(float multiplier) { PlayerXpController::Instance()->AddXp(ScaledAmount(multiplier)); }

void KeyReward::SetChestType(CrateTypes chestType)
{
    ChestType = chestType;
    // Without a key asset the crate is still set, and only the shared picture is left alone.
    if (auto* keyData = dynamic_cast<KeyRewardSo*>(Data())) {
        keyData->SetIcon(chestType);
    }
}

void KeyReward::RandomizeChestType() { SetChestType(Random::Pick(EnumValues<CrateTypes>())); }

// In a list of four, a seed of 0.6 gives 2.4, cut to index 2.
void KeyReward::RandomizeChestType(float seed) { SetChestType(PickBySeed(EnumValues<CrateTypes>(), seed)); }

void KeyReward::Pay(float multiplier)
{
    const int paid = ScaledAmount(multiplier);
    PlayerKeyInventory::AddToKeyInventory(ChestType, paid);
    RecordAsPaid(*this, paid);
}

const Sprite* KeyReward::Icon() const
{
    // Looks the key up by this reward's ChestType instead of reading the asset's Icon, which holds
    // whichever crate was set last.
    const auto* keyData = dynamic_cast<const KeyRewardSo*>(Data());
    if (keyData == nullptr || keyData->ImageLibrary == nullptr) {
        return LootRewardCore::Icon();
    }
    return keyData->ImageLibrary->GetSprite(ChestType);
}

TokenReward::TokenReward(int amount) : LootRewardCore(amount, LootRewards::Token)
{
    // Rolls a throwaway item just to learn an equipment type; it is never paid, so the player does
    // not receive it. Token stays null if no item came up or the token asset is missing.
    const auto sample = EquipmentReward(1).Equipment;
    if (sample && TokenData() != nullptr) {
        Token = Require(TokenData()->Library, "token library").GetUpgradeToken(sample->GetEquipmentType());
    }
}

TokenRewardSo* TokenReward::TokenData() const { return dynamic_cast<TokenRewardSo*>(Data()); }

void TokenReward::Pay(float /*multiplier*/)
{
    if (Token == nullptr) {
        Log::Error("Token is null");
        return;
    }
    PlayerTokenHolderController::Instance()->AddTokens(Token, Amount);
    RecordAsPaid(*this, Amount);
}

const Sprite* TokenReward::Icon() const { return Token != nullptr ? Token->Icon : LootRewardCore::Icon(); }

EquipmentReward::EquipmentReward(int amount)
    : LootRewardCore(amount, LootRewards::Equipment), Equipment(RollItem(OwnTable()))
{
}

EquipmentReward::EquipmentReward(int amount, EquipmentRarity rarity)
    : LootRewardCore(amount, LootRewards::Equipment), Equipment(RollItem(OwnTable(), rarity))
{
}

EquipmentReward::EquipmentReward(int amount, float seed)
    : LootRewardCore(amount, LootRewards::Equipment), Equipment(RollItem(OwnTable(), seed))
{
}

EquipmentReward::EquipmentReward(int amount, const EquipmentRewardSo* rewardSo)
    : LootRewardCore(amount, LootRewards::Equipment), Equipment(RollItem(rewardSo))
{
}

EquipmentReward::EquipmentReward(EquipmentDataSo* equipmentData)
    : LootRewardCore(1, LootRewards::Equipment), Equipment(PlayerEquipmentInventory::Instance()->GetEquipmentInstance(
                                                     equipmentData, 1, EquipmentRarity::Common, false))
{
}

void EquipmentReward::Pay(float /*multiplier*/)
{
    if (!Equipment) {
        Log::Error(NO_EQUIPMENT_MESSAGE);
        return;
    }
    PlayerEquipmentInventory& inventory = *PlayerEquipmentInventory::Instance();
    inventory.AddItem(Equipment);
    // Comes after AddItem so that the new item is in the inventory when the merge data is
    // refreshed.
    inventory.UpdateMergeData();
    RecordAsPaid(*this, Amount);
}

const Sprite* EquipmentReward::Icon() const
{
    return Equipment && Equipment->Data != nullptr ? Equipment->Data->Icon : LootRewardCore::Icon();
}

const EquipmentRewardSo* EquipmentReward::OwnTable() const { return dynamic_cast<const EquipmentRewardSo*>(Data()); }

ChapterUnlockableReward::ChapterUnlockableReward(int amount, LootRewards type)
    : LootRewardCore(amount, LootRewards::Coin), Type(type)
{
}

// Changing Type does not reload anything by itself, so this has to be called again after each
// change.
void ChapterUnlockableReward::SetData() { LoadData(Type); }

void ChapterUnlockableReward::Pay(float /*multiplier*/) { RecordAsPaid(*this, Amount); }

} // namespace Game
