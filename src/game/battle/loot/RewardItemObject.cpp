/*
 * Carries a reward from the ground to a magnet and pays it on arrival. A spawner sets the reward
 * first, StartCollecting then sends the pick-up flying, Deliver pays through the subclass's
 * PayReward, and Despawned empties it for the pool. Objects are reused, so whatever SetReward
 * shows must be overwritten in full for each new reward.
 */
#include "game/battle/loot/RewardItemObject.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/loot/RewardMagnets.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "torvelin/extensions/ColorExtensions.h"
#include "torvelin/materials/MaterialFx.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float BORDER_SHADE = 1.0f;

void ShowIcon(const std::vector<Ref<UiBlock2D>>& blocks, const Sprite* icon)
{
    for (const Ref<UiBlock2D>& block : blocks) {
        block->SetImage(icon);
    }
}

} // namespace

void RewardItemObject::StartCollecting(RewardMagnet& magnet)
{
    if (CanBeTaken()) {
        Magnet = magnet;
        FlyTo(magnet);
    }
}

void RewardItemObject::Deliver()
{
    // A bot's magnet takes the pick-up without payment, yet its OnCollected still fires.
    if (!Magnet.As<DummyRewardMagnet>()) {
        PayReward();
    }
    Magnet->OnCollected.Invoke();
}

void RewardItemObject::Despawned()
{
    PickUp::Despawned();
    SetCollectable(true);
    // Tells RewardMagnet::CheckLastKill that the old spawner's entry for this object is out of
    // date.
    Source = nullptr;
    ResetReward();
}

void CoinRewardObject::PayReward()
{
    // Read on delivery, so the stat's value at that moment counts, not the one when the flight
    // began. Without a magnet the coins are paid unmultiplied.
    const float multiplier = Magnet ? Magnet->StatController->CurrentStats->CoinMultiplier->Value() : 1.0f;
    Require(_reward.get(), "coin reward").Pay(multiplier);
}

void TokenRewardObject::SetReward(std::shared_ptr<TokenReward> reward)
{
    _reward = std::move(reward);
    ShowIcon(IconBlocks, Require(_reward->Token, "token").Icon);
}

void TokenRewardObject::PayReward() { Require(_reward.get(), "token reward").Pay(1.0f); }

void EquipmentRewardObject::SetReward(std::shared_ptr<EquipmentReward> reward)
{
    _reward = std::move(reward);
    const EquipmentInstance& item = Require(_reward->Equipment.get(), "equipment");
    const Color color = Require(ColorLibrary, "ColorLibrary").GetColorData(item.Rarity).MainColor;
    BorderColorFx->SetOverrideColor(Torvelin::ColorExtensions::GetShadedColor(color, BORDER_SHADE), 1.0f);
    BackgroundColorFx->SetOverrideColor(color, 1.0f);
    ShowIcon(IconBlocks, item.Data->GetIcon());
    // All four are set each time, which switches off the effect left by an earlier item.
    CommonFx->GetObject().SetActive(item.Rarity == EquipmentRarity::Common);
    UncommonFx->GetObject().SetActive(item.Rarity == EquipmentRarity::Uncommon);
    RareFx->GetObject().SetActive(item.Rarity == EquipmentRarity::Rare);
    EpicFx->GetObject().SetActive(item.Rarity == EquipmentRarity::Epic);
}

void EquipmentRewardObject::PayReward() { Require(_reward.get(), "equipment reward").Pay(1.0f); }

} // namespace Game
