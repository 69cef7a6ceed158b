/*
 * Each trigger tells who entered by a component on the collider: a CharacterBody for the player, a
 * TutorialAIController for the opponent.
 */
#include "game/menus/tutorial/TutorialTriggers.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/menus/tutorial/TutorialAIController.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float RISE_SECONDS = 1.0f;

} // namespace

void TutorialPlayerTrigger::TriggerEntered(Collider& other)
{
    if (!_isTriggered && other.GetComponent<CharacterBody>()) {
        // Set before the signal, so a listener that causes another entry cannot invoke it twice.
        _isTriggered = true;
        OnPlayerEnter.Invoke();
    }
}

void TutorialResourceRaiser::TriggerEntered(Collider& other)
{
    if (!other.GetComponent<TutorialAIController>()) {
        return;
    }
    for (const Ref<Transform>& resource : Resources) {
        // Only the height is tweened.
        Tweens::MoveY(*resource, GetTransform().Position().Y, RISE_SECONDS).SetEase(Ease::InOutSine);
    }
}

} // namespace Game
