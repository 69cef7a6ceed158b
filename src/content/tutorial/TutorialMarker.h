#pragma once

#include "engine/scene/Component.h"

namespace Content {

/// Shows the player where to go: an arrow bobbing over the goal, a ring round it, and chevrons at the player's feet.
class TutorialMarker final : public Engine::Component {
public:
    using Finder = std::function<Engine::Ref<Engine::Transform>()>;

    /// On a new child of `parent`. `find` is asked at every frame; while it answers nothing, nothing shows.
    /// A `ringRadius` of 0 leaves the ring out.
    static void Add(Engine::SceneObject& parent, float arrowHeight, float ringRadius, Finder find);

    Engine::Ref<Engine::Transform> Goal() const { return _find(); }

private:
    void LateUpdate() override;

    Finder _find;
    float _arrowHeight = 0.0f;
    Engine::Ref<Engine::SceneObject> _atGoal;
    Engine::Ref<Engine::Transform> _arrow;
    Engine::Ref<Engine::SceneObject> _guide;
};

} // namespace Content
