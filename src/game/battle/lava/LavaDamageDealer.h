#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class FloatRef;
class HealthCore;
} // namespace Torvelin

namespace Game {

class StatControllerCore;

/// Hurts its fighter on every frame spent outside the safe circle.
class LavaDamageDealer final : public Engine::Component {
public:
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;
    float KillTime = 3.0f; ///< Seconds the lava needs to burn through the Health stat.
    Engine::Ref<Torvelin::HealthCore> HealthController;

private:
    void Created() override;
    void Update() override;

    Engine::Ref<StatControllerCore> _statController; ///< On or below this object.
};

} // namespace Game
