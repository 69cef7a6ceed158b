/*
 * Feeds the joystick's position into the base class's move input each frame while player control
 * is on.
 */
#include "game/battle/movement/JoystickMovement.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Rigidbody.h"
#include "torvelin/joystick/TorvelinJoystick.h"

namespace Game {

using namespace Engine;

namespace {

/// A share of the joystick's range.
constexpr float DEAD_ZONE = 0.2f;

} // namespace

void JoystickMovement::Created() { _joystick = Torvelin::TorvelinJoystick::GetJoystick(JOYSTICK_NAME); }

void JoystickMovement::Update()
{
    if (!_isActive) {
        return;
    }
    // The lookup at creation may find nothing, so it is repeated until it succeeds; steering
    // begins a frame later.
    if (!_joystick) {
        _joystick = Torvelin::TorvelinJoystick::GetJoystick(JOYSTICK_NAME);
        return;
    }
    const Vector2 stick = _joystick->GetPosition();
    // A kinematic body, such as one in a pad's jump, gets zero input.
    const bool isSteering = !Actor->GetRigidbody().IsKinematic() && stick.Length() >= DEAD_ZONE;
    SetMoveInput(isSteering ? stick : Vector2());
}

} // namespace Game
