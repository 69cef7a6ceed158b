/*
 * Shows and hides a step's objects through delayed calls, and keeps a finished step under its save
 * key. ActivateObjects stores the tweens that DeactivateObjects may have to cancel.
 */
#include "game/menus/tutorial/TutorialStep.h"

#include "engine/save/SaveStore.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

// An empty reference schedules nothing and gives an empty tween.
Tween SetActiveAfter(float delay, Ref<SceneObject> object, bool isActive)
{
    return object ? Tweens::DelayedCall(*object, delay, [object, isActive] { object->SetActive(isActive); }) : Tween();
}

} // namespace

void TutorialStep::ActivateObjects()
{
    _activationTweens.clear();
    for (const TutorialObjectHolder& holder : ObjectsToActivate) {
        const Ref<SceneObject> object = holder.ObjectToActivate;
        const Tween activation = SetActiveAfter(holder.ActivateDelay, object, true);
        // Only objects that this step also hides have their showing cancelled at its end; the
        // others may still appear later.
        if (std::ranges::count(ObjectsToDeactivateWhenDone, object, &TutorialObjectHolder::ObjectToActivate) > 0) {
            _activationTweens.push_back(activation);
        }
        if (holder.AutoCloseAfterSec > 0.0f) {
            SetActiveAfter(holder.AutoCloseAfterSec, object, false);
        }
    }
}

void TutorialStep::DeactivateObjects()
{
    for (const Tween& activation : _activationTweens) {
        activation.Kill();
    }
    // Delays of 0.5, 2 and 1 hide all three objects after 2 seconds.
    float delay = 0.0f;
    for (const TutorialObjectHolder& holder : ObjectsToDeactivateWhenDone) {
        delay = std::max(delay, holder.DeactivateDelay);
    }
    for (const TutorialObjectHolder& holder : ObjectsToDeactivateWhenDone) {
        SetActiveAfter(delay, holder.ObjectToActivate, false);
    }
    // Saved at once, without waiting for the objects to go.
    if (CanSave) {
        SaveStore::Save(SaveKey, true);
    }
}

bool TutorialStep::IsFinished() const { return CanSave && SaveStore::Load(SaveKey, false); }

} // namespace Game
