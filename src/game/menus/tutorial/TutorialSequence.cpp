/*
 * Waits out Duration on a timer, then moves the tutorial on.
 */
#include "game/menus/tutorial/TutorialSequence.h"

namespace Game {

void TutorialSequence::Enabled()
{
    TutorialObjectCore::Enabled();
    OnStart.Invoke();
    _timer = Engine::Tweens::DelayedCall(*this, Duration, [this] {
        OnFinish.Invoke();
        MoveOn();
    });
}

void TutorialSequence::Disabled()
{
    TutorialObjectCore::Disabled();
    // Hidden early, it neither invokes OnFinish nor moves on.
    _timer.Kill();
}

} // namespace Game
