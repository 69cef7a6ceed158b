/*
 * Animates a colour field by giving Value its present content, the goal and a setter that writes
 * straight back through the captured reference.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/ClipMask.h"
#include "engine/ui/UiBlock.h"

namespace Engine::Tweens {

Tween ColorTo(UiBlock& target, Color to, float duration)
{
    return Value(target, target.Color, to, duration, [&target](Color color) { target.Color = color; });
}

Tween TintTo(ClipMask& target, Color to, float duration)
{
    return Value(target, target.Tint, to, duration, [&target](Color color) { target.Tint = color; });
}

} // namespace Engine::Tweens
