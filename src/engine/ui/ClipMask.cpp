/*
 * Enabling hands the mask to its block; disabling withdraws it only if the block still holds this
 * one.
 */
#include "engine/ui/ClipMask.h"

#include "engine/ui/UiBlock.h"

namespace Engine {

void ClipMask::Enabled()
{
    _block = GetComponent<UiBlock>();
    if (_block) {
        _block->_mask = this;
    }
}

void ClipMask::Disabled()
{
    if (_block && _block->_mask == this) {
        _block->_mask = nullptr;
    }
}

} // namespace Engine
