#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiBlock;
}

namespace Torvelin {

/// Turns presses and releases on the block on its object, or on any below, into wired events.
class PressReleaseGesture final : public Engine::Component {
public:
    Engine::Signal<> OnPressed;
    Engine::Signal<> OnReleased;

private:
    void Enabled() override;
    void Disabled() override;

    Engine::Ref<Engine::UiBlock> _block;
};

} // namespace Torvelin
