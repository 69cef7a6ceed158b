/*
 * Paints a block as one shape over its laid-out rectangle; translucent colour, a fading gradient,
 * rounded corners, an image or a radial fill rule out opacity.
 */
#include "engine/ui/UiBlock2D.h"

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void UiBlock2D::Paint(UiCanvas& canvas) const
{
    canvas.DrawShape(Rect::Around({}, UiSystem::SizeOf(*this)), Color, *this);
}

bool UiBlock2D::IsOpaque() const
{
    const bool fadesOut = Gradient.Enabled && !Gradient.IsOverlay && Gradient.Color.A < 1.0f;
    return Visible && Color.A >= 1.0f && !fadesOut && CornerRadius <= 0.0f && Image == nullptr && !IsImageOnly &&
           !RadialFill.Enabled;
}

} // namespace Engine
