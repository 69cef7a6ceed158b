/*
 * Runs an endless twinkle: a random wait, growth to the original size, shrinking to nothing, and
 * then the next wait, started by the end of the sequence.
 */
#include "game/menus/store/SparkleAnimation.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBlock2D.h"

using namespace Engine;

namespace Game {

void SparkleAnimation::Started()
{
    _uiBlock2D = GetComponent<UiBlock2D>();
    // Measured before the block is set to 0, or there would be no size to grow to. Only the width
    // is kept, so the block is drawn square.
    _originalSize = _uiBlock2D->CalculatedSize().X;
    _uiBlock2D->SetSize(0.0f, 0.0f);
    AnimateAfterDelay();
}

void SparkleAnimation::AnimateAfterDelay()
{
    Invoke(Random::Range(DelayRange.X, DelayRange.Y), [this] { Animate(); });
}

void SparkleAnimation::Animate()
{
    const auto resize = [this](float size) { _uiBlock2D->SetSize(size, size); };
    Tweens::NewSequence(*this)
        .Append(Tweens::Value(*this, 0.0f, _originalSize, GrowTime, resize).SetEase(Ease::OutBack))
        .Append(Tweens::Value(*this, _originalSize, 0.0f, ShrinkTime, resize).SetEase(Ease::InBack))
        .OnComplete([this] { AnimateAfterDelay(); });
}

} // namespace Game
