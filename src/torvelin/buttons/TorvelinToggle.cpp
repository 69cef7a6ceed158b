/*
 * Adds an on/off state to the button, kept in its own field or in a shared BoolRef. IsOn and Store
 * choose between the two, so Set and Toggle work the same for both.
 */
#include "torvelin/buttons/TorvelinToggle.h"

#include "engine/animation/Animator.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void TorvelinToggle::Created()
{
    TorvelinButton::Created();
    _animator = GetComponent<Animator>();
    if (_animator) {
        _animator->HoldStateWhileDisabled = true;
    }
}

void TorvelinToggle::Enabled()
{
    TorvelinButton::Enabled();
    // A shared flag may have changed while the toggle was disabled, so the animator is brought up
    // to date.
    UpdateAnimator();
}

bool TorvelinToggle::IsOn() const
{
    return Type == ToggleType::RefValue ? Require(Reference, "Reference").Value() : _isOn;
}

void TorvelinToggle::Store(bool on)
{
    if (Type == ToggleType::RefValue) {
        Require(Reference, "Reference").SetValue(on);
    } else {
        _isOn = on;
    }
}

void TorvelinToggle::Set(bool on)
{
    Store(on);
    UpdateAnimator();
}

void TorvelinToggle::Toggle()
{
    // Stored before the event fires, so a handler that reads IsOn sees the new state.
    Store(!IsOn());
    (IsOn() ? OnToggleOn : OnToggleOff).Invoke();
    UpdateAnimator();
}

void TorvelinToggle::UpdateAnimator()
{
    if (_animator) {
        _animator->SetBool(AnimOn, IsOn());
    }
}

} // namespace Torvelin
