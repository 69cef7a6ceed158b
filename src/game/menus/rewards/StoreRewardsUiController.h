#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class TextBlock;
}

namespace Game {

class StoreCrateData;
class StoreCrateDataRef;

/// The results panel: lists the pending rewards by kind, and pays them on the claim. Creating it drops what is pending,
/// so it sits on an object that is active from the scene's start.
class StoreRewardsUiController final : public Engine::Component {
public:
    float SpawnDelay = 0.0f;                       ///< Seconds of real time.
    Engine::Ref<Engine::SceneObject> XpRewardView; ///< Lives in the container, and is only shown and hidden.
    Engine::Ref<Engine::TextBlock> XpAmountText;
    Engine::Prefab EquipmentRewardView;
    Engine::Prefab TokenRewardView;
    Engine::Prefab CoinRewardView;
    Engine::Prefab GemRewardView;
    Engine::Prefab KeyVisual;
    Engine::Prefab UnlockableRewardView;
    Engine::Ref<Engine::Transform> RewardContainer;
    Engine::Signal<int> OnViewsSpawned; ///< With their number.
    /// Once the last view has popped in, so that what a claim pays is on screen before it can be claimed.
    Engine::Signal<> OnViewsShown;

    /// Replaces the views of an earlier call.
    void SpawnRewardViews();
    void ClaimButtonClicked();
    void ClearViews();

private:
    void Created() override;

    void Spawn();
    void ShowXp();
    void SpawnCounts();
    void SpawnTokens();
    void PopIn();

    std::vector<Engine::Ref<Engine::Transform>> _spawnedViews;
    Engine::Tween _spawning; ///< The wait for the views, then the wait for them to pop in.
};

/// Shows the picture of the crate being opened, whenever it is enabled.
class ChestResultUiController final : public Engine::Component {
public:
    StoreCrateDataRef* SelectedCrate = nullptr;
    StoreCrateData* Chest1Data = nullptr;
    Engine::Ref<Engine::SceneObject> Chest1View;
    StoreCrateData* Chest2Data = nullptr;
    Engine::Ref<Engine::SceneObject> Chest2View;
    StoreCrateData* Chest3Data = nullptr; ///< The wide one.
    Engine::Ref<Engine::SceneObject> Chest3View;

private:
    void Enabled() override;
};

} // namespace Game
