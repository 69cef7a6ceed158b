#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// Loads one scene when wiring asks.
class SceneLoader final : public Engine::Component {
public:
    int SceneIndex = 2;

    void LoadScene();
};

/// Sets the frame-rate target when it is created.
class FpsLimiter final : public Engine::Component {
public:
    int TargetFps = 60;

private:
    void Created() override;
};

/// Destroys its object when another already carries the input event system, so the first one stays.
class SafeEventSystem final : public Engine::Component {
private:
    void Created() override;

    bool _isStaying = false;
};

/// How an authoring tool should treat this object; the running game ignores it.
class SceneVisibilityHandler final : public Engine::Component {
public:
    bool DisablePicking = true;
    bool HideInScene = false;
};

} // namespace Torvelin
