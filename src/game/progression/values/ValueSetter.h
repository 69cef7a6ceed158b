#pragma once

#include "engine/scene/Component.h"
#include "game/progression/values/GameRefValues.h"

namespace Game {

enum class SetTime { OnCreated, OnEnabled, OnStarted, OnSceneLoaded };

/// Writes an authored value into a shared one at a chosen moment.
class ValueSetter final : public Engine::Component {
public:
    Torvelin::RefValue* Reference = nullptr;
    SetTime SetOn = SetTime::OnCreated;

    // Only the value of Reference's own kind counts; a kind that has none here is left alone.
    int IntValue = 0;
    float FloatValue = 0.0f;
    float Float01Value = 0.0f;
    bool BoolValue = false;
    Engine::Vector3 Vector3Value;
    Engine::Vector2 Vector2Value;
    Engine::Ref<Engine::Transform> TransformValue;
    StoreCrateData* StoreCrateDataValue = nullptr;
    Engine::Ref<PlayerStatController> PlayerStatControllerValue;
    Engine::Ref<UpgradeTokenHolder> UpgradeTokenHolderValue;
    Engine::Ref<ResourceInventory> ResourceInventoryValue;
    std::vector<Engine::Ref<EquipmentSlot>> EquipmentSlotListValue; ///< Appended to the shared list.

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void Reach(SetTime moment);
    void SetValue();
};

} // namespace Game
