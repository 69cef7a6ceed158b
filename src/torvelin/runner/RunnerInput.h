#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Torvelin {

/// Reports how far the finger moved, every frame while it is detecting, touched or not.
class SwerveInput final : public Engine::Component {
public:
    static constexpr float SPEED_CORRECTION = 0.5f;

    /// The movement on a screen of the reference width, times SPEED_CORRECTION.
    Engine::Signal<Engine::Vector2> OnSwerve;

    void StartDetection();
    void StopDetection();

private:
    void Update() override;

    Engine::Vector2 _previousMousePos;
    Engine::Vector2 _mousePosDelta;
    bool _isActive = false;
};

/// Reports the start, every further frame and the end of a touch while it is detecting.
class HoldInput final : public Engine::Component {
public:
    Engine::Signal<> OnHoldStart;
    Engine::Signal<> OnHold;
    Engine::Signal<> OnHoldEnd;

    /// Switching it off also fires OnHoldEnd.
    void SetDetectionActive(bool isActive);

private:
    void Update() override;

    bool _isActive = false;
};

} // namespace Torvelin
