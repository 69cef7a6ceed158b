#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <memory>
#include <string_view>

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class TorvelinProgressBar;
}

namespace Game {

class BattleStatHolder;
class BattleStatSo;
class InventoryItemHolder;
class ResourceInventoryRef;

/// Shows a short pooled text, such as "+3", at its object.
class ResourceDeltaTextSpawner final : public Engine::Component {
public:
    Engine::Prefab Prefab;    ///< A text block that returns itself to the pool.
    Engine::Signal<> OnSpawn; ///< A quarter of a second after each text.

    void Spawn(std::string_view message);
};

/// The HUD's line for one of the player's battle stats: its level, and the resources towards the next.
class ResourceUi final : public Engine::Component {
public:
    ResourceInventoryRef* PlayerInventory = nullptr; ///< It may be filled after this line wakes.
    BattleStatSo* StatData = nullptr;
    Engine::Ref<Torvelin::TorvelinProgressBar> ProgressBar;
    Engine::Ref<Engine::UiBlock2D> ResourceIconBlock;
    Engine::Ref<Engine::TextBlock> LevelTextBlock;
    Engine::Ref<Engine::UiBlock2D> IconBlock;
    Engine::Ref<Engine::TextBlock> AmountTextBlock;
    Engine::Ref<ResourceDeltaTextSpawner> DeltaTextSpawner;

    void UpdateUI();
    /// It listens before the fighter's stats do, or it would never see the gain that they spend on a level.
    int Order() const override { return -10; }

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Listen();
    void StopListening();
    void Rebind();

    int _oldAmount = 0;
    bool _hasStarted = false;
    std::shared_ptr<InventoryItemHolder> _itemHolder;
    Engine::Ref<BattleStatHolder> _statHolder;
};

} // namespace Game
