#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "torvelin/buttons/TorvelinButton.h"

namespace Engine {
class Animator;
}

namespace Torvelin {

class BoolRef;

/// Where a toggle keeps its state: in itself, or in a shared flag.
enum class ToggleType { Manual, RefValue };

/// A button with an on/off state, shown by the optional animator on its object. A click does not flip it by itself:
/// wire OnClick to Toggle.
class TorvelinToggle : public TorvelinButton {
public:
    static constexpr Engine::AnimatorParameter AnimOn{"IsOn"};

    ToggleType Type = ToggleType::Manual;
    BoolRef* Reference = nullptr;
    Engine::Signal<> OnToggleOn;
    Engine::Signal<> OnToggleOff;

    bool IsOn() const;
    /// Fires neither event.
    void Set(bool on);
    void Toggle();
    void UpdateAnimator();

protected:
    void Created() override;
    void Enabled() override;

private:
    void Store(bool on);

    Engine::Ref<Engine::Animator> _animator;
    bool _isOn = false;
};

} // namespace Torvelin
