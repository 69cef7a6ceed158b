#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class UiBlock;

/// Tints its block and everything below it, and cuts them, touches included, to the block's rectangle.
class ClipMask final : public Component {
public:
    bool Clip = true;
    Color Tint = Color::White();

private:
    void Enabled() override;
    void Disabled() override;

    Ref<UiBlock> _block;
};

} // namespace Engine
