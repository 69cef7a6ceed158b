/*
 * Enabling the object arms the objective and gives its hint and sound; disabling or meeting it
 * disarms it. Polling objectives reach MoveOn through Check.
 */
#include "game/menus/tutorial/TutorialObjectCore.h"

#include "engine/audio/AudioSource.h"
#include "game/menus/tutorial/TutorialController.h"

namespace Game {

using namespace Engine;
using Torvelin::InfoBar;

void TutorialObjectCore::Enabled()
{
    IsActivated = true;
    if (HaveInfo) {
        InfoBar::ActivateInfoBar(InfoText, IconType);
        InfoBar::SetInfoBarYPosition01(YPosition);
    }
    PlayAudio();
}

void TutorialObjectCore::Disabled()
{
    IsActivated = false;
    if (HaveInfo) {
        InfoBar::DeactivateInfoBar();
    }
}

void TutorialObjectCore::PlayAudio()
{
    if (HaveAudio) {
        AudioSource& source = *GetComponentInParent<AudioSource>();
        // The clip is captured now, so changing AudioClip during the delay does not change what
        // plays.
        Tweens::DelayedCall(source, AudioStartDelay, [&source, clip = AudioClip] { source.PlayOneShot(clip); });
    }
}

void TutorialObjectCore::MoveOn()
{
    if (!IsActivated) {
        return;
    }
    // The controller advances first, so listeners of OnMet run after the step has changed.
    TutorialController::Instance()->MoveToNextStep();
    IsActivated = false;
    OnMet.Invoke();
}

void TutorialPollingObjective::Check()
{
    if (IsActivated && IsMet()) {
        MoveOn();
    }
}

} // namespace Game
