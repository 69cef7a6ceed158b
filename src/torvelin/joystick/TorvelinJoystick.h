#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiBlock;
}

namespace Torvelin {

class GameEvent;

/// A floating joystick on its touch area's block: the base jumps under the finger, and the knob follows it to the rim.
class TorvelinJoystick final : public Engine::Component {
public:
    /// Every joystick that exists, oldest first.
    static inline Engine::Static<std::vector<Engine::Ref<TorvelinJoystick>>> Joysticks;

    std::string JoystickName;
    Engine::Ref<Engine::UiBlock> Visuals; ///< The base, a child of the area.
    Engine::Ref<Engine::UiBlock> Knob;    ///< A child of the base.
    bool HideVisualsWhenNotPressed = false;

    /// The oldest of that name; empty when there is none.
    static Engine::Ref<TorvelinJoystick> GetJoystick(std::string_view name);

    /// -1..1 an axis, and at most 1 long.
    Engine::Vector2 GetPosition() const { return _knobOffset * 2.0f; }
    // Wire these two to the area's PressReleaseGesture.
    void OnPress();
    void OnRelease();
    /// Releases, then shows and arms the joystick or hides and disarms it. Not the component's own switch.
    void SetEnabled(bool flag);

private:
    void Created() override;
    void Destroyed() override;
    void Update() override;

    void MoveKnob(Engine::Vector2 offset);

    Engine::Vector2 _touchStartScreenPosition;
    Engine::Vector2 _knobOffset; ///< As a share of the base's size.
    bool _isInputting = false;
};

/// Raises the level-start event at the first touch.
class JoystickLevelStartHandler final : public Engine::Component {
public:
    GameEvent* LevelStartEvent = nullptr;

    void CheckFirstTouch();

private:
    bool _touchedBefore = false;
};

} // namespace Torvelin
