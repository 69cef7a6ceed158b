#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class ClipMask;
class UiBlock;

/// These start from the colour that the target has when they are made.
namespace Tweens {

Tween ColorTo(UiBlock& target, Color to, float duration);
Tween TintTo(ClipMask& target, Color to, float duration);

} // namespace Tweens

} // namespace Engine
