#pragma once

#include "game/battle/movement/ActorMovement.h"

namespace Torvelin {
class TorvelinJoystick;
}

namespace Game {

/// The player's movement, steered by the on-screen joystick.
class JoystickMovement final : public ActorMovement {
public:
    static constexpr std::string_view JOYSTICK_NAME = "Player";

    /// Player control, off at first. Switching it off leaves the input as it is.
    void SetActive(bool isActive) { _isActive = isActive; }
    /// After the joystick has read this frame's touch.
    int Order() const override { return 100; }

private:
    void Created() override;
    void Update() override;

    bool _isActive = false;
    Engine::Ref<Torvelin::TorvelinJoystick> _joystick;
};

} // namespace Game
