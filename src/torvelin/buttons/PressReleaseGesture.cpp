/*
 * Forwards the block's press and release signals to its own two between Enabled and Disabled,
 * looking the block up again on each enable; a cancel is not forwarded.
 */
#include "torvelin/buttons/PressReleaseGesture.h"

#include "engine/ui/UiBlock.h"

namespace Torvelin {

void PressReleaseGesture::Enabled()
{
    _block = GetComponent<Engine::UiBlock>();
    _block->OnPress.Connect(*this, [this] { OnPressed.Invoke(); });
    _block->OnRelease.Connect(*this, [this] { OnReleased.Invoke(); });
}

void PressReleaseGesture::Disabled()
{
    if (_block) {
        _block->OnPress.Disconnect(*this);
        _block->OnRelease.Disconnect(*this);
    }
}

} // namespace Torvelin
