/*
 * Plays press feedback from the block's press, release and cancel signals, which stay connected
 * while the component is enabled. Shrink jumps to the small scale at once, and GrowBack tweens to
 * the scale read in Created. Both kill the transform's running tweens first, so a quick second
 * press does not fight an unfinished growth.
 */
#include "torvelin/buttons/ButtonClickFeedbacks.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBlock.h"
#include "torvelin/audio/AudioSettingsTracker.h"
#include "torvelin/audio/SfxLibrary.h"
#include "torvelin/haptics/Haptics.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr float GROW_BACK_SECONDS = 0.15f;
constexpr float GROW_BACK_OVERSHOOT = 6.0f;

} // namespace

void ButtonClickFeedbacks::Created()
{
    _uiBlock = GetComponent<UiBlock>();
    _originalScale = GetTransform().LocalScale();
    _audioSource = AddSfxSource(GetObject());
}

void ButtonClickFeedbacks::Enabled()
{
    _uiBlock->OnPress.Connect(*this, &ButtonClickFeedbacks::Shrink);
    _uiBlock->OnRelease.Connect(*this, &ButtonClickFeedbacks::GrowBack);
    // A press can end in a cancel instead of a release; without this the block would stay shrunk.
    _uiBlock->OnCancel.Connect(*this, &ButtonClickFeedbacks::GrowBack);
}

void ButtonClickFeedbacks::Disabled()
{
    if (_uiBlock) {
        _uiBlock->OnPress.Disconnect(*this);
        _uiBlock->OnRelease.Disconnect(*this);
        _uiBlock->OnCancel.Disconnect(*this);
    }
    // Hidden under the finger, it would never hear the release.
    if (_isPressed) {
        GrowBack();
    }
}

void ButtonClickFeedbacks::Shrink()
{
    _isPressed = true;
    Tweens::Kill(GetTransform());
    // Scales the original size, not the current one, so repeated presses do not add up: 1 gives
    // 0.95 each time.
    GetTransform().SetLocalScale(_originalScale * PRESSED_SCALE);
    Haptics::Trigger(HapticPreset::Soft);
    // Without the library the press still scales and vibrates, only silently.
    if (const auto* library = Assets::Find<SfxLibrary>(SfxLibrary::RESOURCE_NAME)) {
        _audioSource->PlayOneShot(library->GetRandomClip(SoundEffects::ButtonClick));
    }
}

void ButtonClickFeedbacks::GrowBack()
{
    _isPressed = false;
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), _originalScale, GROW_BACK_SECONDS).SetEase(Ease::OutBack, GROW_BACK_OVERSHOOT);
}

} // namespace Torvelin
