#pragma once

#include "game/battle/items/PickUp.h"

#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class MaterialFx;
}

namespace Game {

class CoinReward;
class EquipmentReward;
class RarityColorLibrary;
class RewardMagnet;
class RewardSpawner;
class TokenReward;

/// Base of the pick-ups that pay a lasting reward. Its object also holds the collider that magnets find.
class RewardItemObject : public PickUp {
public:
    Engine::Ref<RewardMagnet> Magnet;
    /// Who dropped it this time; empty while it is in the pool.
    Engine::Ref<RewardSpawner> Source;

    /// Ignored unless it lies free.
    void StartCollecting(RewardMagnet& magnet);
    virtual void PayReward() = 0;
    virtual void ResetReward() = 0;

private:
    void Deliver() override;
    void Despawned() override;
};

/// Coins, multiplied by their collector's stat.
class CoinRewardObject final : public RewardItemObject {
public:
    void SetReward(std::shared_ptr<CoinReward> reward) { _reward = std::move(reward); }
    void PayReward() override;
    void ResetReward() override { _reward = nullptr; }

private:
    std::shared_ptr<CoinReward> _reward;
};

/// An upgrade token, showing its kind.
class TokenRewardObject final : public RewardItemObject {
public:
    std::vector<Engine::Ref<Engine::UiBlock2D>> IconBlocks;

    void SetReward(std::shared_ptr<TokenReward> reward);
    void PayReward() override;
    void ResetReward() override { _reward = nullptr; }

private:
    std::shared_ptr<TokenReward> _reward;
};

/// An item of equipment, as a card in the colour of its rarity.
class EquipmentRewardObject final : public RewardItemObject {
public:
    RarityColorLibrary* ColorLibrary = nullptr;
    Engine::Ref<Torvelin::MaterialFx> BorderColorFx;
    Engine::Ref<Torvelin::MaterialFx> BackgroundColorFx;
    std::vector<Engine::Ref<Engine::UiBlock2D>> IconBlocks;
    // Each on an object of its own. A legendary item has none.
    Engine::Ref<Engine::ParticleSystem> CommonFx;
    Engine::Ref<Engine::ParticleSystem> UncommonFx;
    Engine::Ref<Engine::ParticleSystem> RareFx;
    Engine::Ref<Engine::ParticleSystem> EpicFx;

    void SetReward(std::shared_ptr<EquipmentReward> reward);
    void PayReward() override;
    void ResetReward() override { _reward = nullptr; }

private:
    std::shared_ptr<EquipmentReward> _reward;
};

} // namespace Game
