/*
 * Turns collected resources into battle stat levels. On starting, the controller hands each holder
 * the inventory count for its item, and from then on a write to that count runs the holder's level
 * check. The check pays the cost out of the same count and raises the level, which the two signals
 * announce.
 */
#include "game/battle/stats/BattleStatsController.h"

#include "engine/tween/Tween.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/perks/MajorPerk.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float GATHERER_PERK_DELAY = 0.5f; ///< Seconds of real time, by which the perk flags are set.

} // namespace

bool BattleStatHolder::IsMaxLevel() const { return _level >= Require(Data, "battle stat").MaxLevel; }

void BattleStatHolder::SetItemHolder(std::shared_ptr<InventoryItemHolder> itemHolder)
{
    _itemHolder = std::move(itemHolder);
    // Connecting does not look at the present count; the check first runs at the next write.
    _itemHolder->OnAmountChanged.Connect(*this, &BattleStatHolder::CheckLevelUp);
}

void BattleStatHolder::LevelUp()
{
    if (IsMaxLevel()) {
        return;
    }
    ++_level;
    // The level has to rise before this signal, since WeaponSpawner reads Level() in its handler
    // to pick the evolution.
    OnLevelUp.Invoke(*Data);
    OnLevelUpEvent.Invoke();
}

void BattleStatHolder::Started()
{
    if (Require(Require(Data, "battle stat").ItemToCollect, "ItemToCollect").ResourceType ==
        ResourceType::GatherSpeed) {
        Tweens::DelayedCall(*this, GATHERER_PERK_DELAY, [this] { ApplyGathererPerk(); });
    }
}

void BattleStatHolder::Disabled()
{
    // Empty if the component is disabled before the controller has bound it.
    if (_itemHolder) {
        _itemHolder->OnAmountChanged.Disconnect(*this);
    }
}

void BattleStatHolder::CheckLevelUp()
{
    if (IsMaxLevel()) {
        return;
    }
    const int cost = Data->GetAmountToLevelUp(_level);
    // A count equal to the cost is enough: 10 held against a cost of 10 leaves 0.
    if (_itemHolder->Amount() >= cost) {
        _itemHolder->SetAmount(_itemHolder->Amount() - cost);
        LevelUp();
    }
}

void BattleStatHolder::ApplyGathererPerk()
{
    const Ref<NicknameHolder> nickname = GetComponentInParent<NicknameHolder>();
    // The perk's level goes through LevelUp directly, so no resource is spent but both signals
    // still fire.
    if (nickname && nickname->IsPlayer() && MajorPerk::IsOn(MajorPerk::GATHERER)) {
        LevelUp();
    }
}

Ref<BattleStatHolder> BattleStatsController::GetStatHolder(const BattleStatSo* stat) const
{
    for (const Ref<BattleStatHolder>& holder : BattleStatHolders) {
        if (holder->Data == stat) {
            return holder;
        }
    }
    return nullptr;
}

Ref<BattleStatHolder> BattleStatsController::GetStatHolder(ResourceType type) const
{
    for (const Ref<BattleStatHolder>& holder : BattleStatHolders) {
        if (Require(holder->Data->ItemToCollect, "ItemToCollect").ResourceType == type) {
            return holder;
        }
    }
    return nullptr;
}

void BattleStatsController::Started()
{
    for (const Ref<BattleStatHolder>& holder : BattleStatHolders) {
        holder->SetItemHolder(Inventory->GetItemHolder(Require(holder->Data, "battle stat").ItemToCollect));
    }
}

} // namespace Game
