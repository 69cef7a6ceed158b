#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class ClickBehavior { OnRelease, OnPress, None };

/// Makes its block take touches and raise their gestures. They bubble up through the blocks above, as far as the next
/// one with a recogniser: a button inside a button keeps its clicks. Disabled, it takes nothing and cancels its press.
class GestureRecognizer final : public Component {
public:
    Engine::ClickBehavior ClickBehavior = Engine::ClickBehavior::OnRelease;
    // A drag along such an axis stays with this block; any other goes to a scroller above, which cancels the press.
    bool DraggableX = false;
    bool DraggableY = false;
};

/// A scene's switch for all gestures: they are off while event systems exist and none of them is enabled.
class InputEventSystem final : public Component {
public:
    static bool AreGesturesOn();

private:
    void Created() override;
};

} // namespace Engine
