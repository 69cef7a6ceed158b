/*
 * Colours one image for a flash or a fade, each of which replaces the tween in progress. A fade
 * blocks touches while it runs, and a flash lets them through.
 */
#include "torvelin/hud/ScreenEffects.h"

#include "engine/ui/UiBlock.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace Torvelin {

void ScreenEffects::Started()
{
    // A fade may have begun in the scene's first frame.
    if (!Tweens::IsTweening(*ScreenEffectImage)) {
        ScreenEffectImage->BlocksTouches = false;
    }
}

void ScreenEffects::Flash(Color color, float maxAlpha, float duration)
{
    UiBlock& image = *ScreenEffectImage;
    Tweens::Kill(image);
    // The tween just killed may have been a fade that had not yet released the touches.
    image.BlocksTouches = false;
    image.Color = color.WithAlpha(maxAlpha);
    Tweens::ColorTo(image, Color::Clear(), duration);
}

void ScreenEffects::Fade(Color color, float duration)
{
    UiBlock& image = *ScreenEffectImage;
    Tweens::Kill(image);
    image.BlocksTouches = true;
    image.Color = Color::Clear();
    // Two yoyo loops of half the duration: a fade of 1 s takes 0.5 s to reach the colour and 0.5 s
    // to clear again.
    Tweens::ColorTo(image, color, duration * 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&image] {
        image.BlocksTouches = false;
    });
}

} // namespace Torvelin
