/*
 * Runs the chest's opening as a timed routine: shake and squash together, then the signal, then
 * the sprite frames. Disabling stops the routine and restores scale and first sprite, so the next
 * enabling starts from a closed chest.
 */
#include "game/progression/rewards/ChestOpenAnimation.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiBlock2D.h"

using namespace Engine;

namespace Game {

namespace {

constexpr Vector3 SHAKE_DEGREES{0, 0, 2};
constexpr int SHAKE_VIBRATIONS = 50;
constexpr float SHAKE_RANDOMNESS = 50.0f;
constexpr float SQUASHED_HEIGHT = 0.9f;

Tween Squash(Transform& chest, float duration)
{
    // The starting height is read at the call, before any delay. X and Z are reread at each step,
    // so only the height is driven.
    return Tweens::Value(chest, chest.LocalScale().Y, SQUASHED_HEIGHT, duration, [&chest](float height) {
        chest.SetLocalScale({chest.LocalScale().X, height, chest.LocalScale().Z});
    });
}

} // namespace

void ChestOpenAnimation::PlayAnimation() { StartRoutine(Open()); }

void ChestOpenAnimation::ResetAnimation()
{
    StopAllRoutines();
    GetTransform().SetLocalScale(1.0f);
    UiBlock->SetImage(ChestOpenSprites.at(0));
    OnReset.Invoke();
}

Routine ChestOpenAnimation::Open()
{
    Transform& chest = GetTransform();
    // With the defaults, 2 - 1 gives a delay of 1 second, so both tweens end just as the wait
    // does.
    const float shakeDelay = OpenDelay - ShakeDuration;
    Tweens::ShakeRotation(chest, SHAKE_DEGREES, ShakeDuration, SHAKE_VIBRATIONS, SHAKE_RANDOMNESS, /*fadesOut=*/false)
        .SetEase(Ease::OutQuad)
        .SetDelay(shakeDelay);
    const Tween squash = Squash(chest, ShakeDuration).SetEase(Ease::InQuad).SetDelay(shakeDelay);
    co_await Seconds(OpenDelay);

    // Its last step would come later in this frame, and leave the open chest squashed.
    squash.Kill();
    chest.SetLocalScale(1.0f);
    OnOpened.Invoke();
    for (std::size_t frame = 0; frame < ChestOpenSprites.size(); ++frame) {
        UiBlock->SetImage(ChestOpenSprites[frame]);
        co_await Seconds(1.0f / static_cast<float>(FramesPerSecond));
    }
}

} // namespace Game
