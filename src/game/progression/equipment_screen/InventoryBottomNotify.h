#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

/// The equipment tab's dot: red while something can be merged or put on, else green while something can be levelled.
class InventoryBottomNotify final : public Engine::Component {
public:
    Torvelin::BoolRef* HaveMergableItems = nullptr;
    Torvelin::BoolRef* HaveEquippableItems = nullptr;
    Torvelin::BoolRef* HaveUpgradableItems = nullptr;
    Engine::Ref<Engine::SceneObject> RedDot;
    Engine::Ref<Engine::SceneObject> GreeenDot;

    void OnValueChanged();

private:
    void Enabled() override;
    void Started() override { OnValueChanged(); }
    void Disabled() override;
};

} // namespace Game
