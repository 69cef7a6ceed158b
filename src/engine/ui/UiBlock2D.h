#pragma once

#include "engine/ui/ShapeStyle.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

/// A block that draws: a rounded shape in its colour, or an image tinted by it. Also the plain full-screen or anchored
/// image. Its looks are the fields of ShapeStyle.
class UiBlock2D : public UiBlock, public ShapeStyle {
public:
    void Paint(UiCanvas& canvas) const override;
    bool IsOpaque() const override;
};

} // namespace Engine
