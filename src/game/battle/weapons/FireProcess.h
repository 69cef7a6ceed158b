#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// A weapon's fire timer. It runs on while firing is not allowed, so a shot that is overdue comes at once.
class FireProcess final : public Engine::Component {
public:
    Engine::Signal<> TriggerFire;

    /// Also restarts the timer.
    void SetFireRate(float shotsPerMinute);
    float GetFireRate() const;
    void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
    /// After the weapon has said whether it may shoot this frame.
    int Order() const override { return 1; }

private:
    void Enabled() override;
    void Update() override;

    float _lastFireTime = 0.0f;
    float _fireDuration = 0.0f;
    bool _canShoot = true;
};

} // namespace Game
