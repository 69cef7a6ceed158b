#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace Game {

/// Base of the pooled things that jump out onto the ground, lie there, and fly to a magnet on an arc.
class PickUp : public Engine::Component {
public:
    static constexpr float FLY_HEIGHT = 5.0f;
    static constexpr float FLY_DURATION = 1.0f; ///< Seconds.

    /// False while it jumps or flies.
    bool IsCollectable() const { return _isCollectable; }
    void SetCollectable(bool isCollectable) { _isCollectable = isCollectable; }
    /// It is collectable again once it has landed.
    void JumpTo(Engine::Vector3 landPoint);

    /// Where a ray from `above` over `point` meets the ground within `reach`; `point` itself when it does not.
    static Engine::Vector3 FindGround(Engine::Vector3 point, float above, float reach, Engine::LayerMask ignored);

protected:
    PickUp() = default;

    bool CanBeTaken() const { return _isCollectable && !_isBeingAttracted; }
    void FlyTo(const Engine::Component& magnet);
    /// Hands itself over and goes back to the pool.
    void Arrive();
    void Despawned() override;

private:
    virtual void Deliver() = 0;
    /// The magnet was destroyed in mid-flight, and the flight is over.
    virtual void MagnetLost(Engine::Vector3 /*startPosition*/) {}
    void LateUpdate() override;

    bool _isCollectable = false;
    bool _isBeingAttracted = false;
    Engine::Ref<const Engine::Component> _destination;
    Engine::Vector3 _startPosition;
    float _t = 0.0f; ///< Seconds of flight.
};

} // namespace Game
