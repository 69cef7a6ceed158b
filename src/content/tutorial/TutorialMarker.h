#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class UiBlock;
} // namespace Engine

namespace Content {

/// Shows the player where to go: an arrow bobbing over the goal, a ring round it, and chevrons at the player's feet.
/// Where the arrow would rise behind the top of the HUD, it stands in front of the goal and points up at it.
class TutorialMarker final : public Engine::Component {
public:
    using Finder = std::function<Engine::Ref<Engine::Transform>()>;

    /// On a new child of `parent`. `find` is asked at every frame; while it answers nothing, nothing shows.
    /// A `ringRadius` of 0 leaves the ring out. `ceiling` is the HUD's lowest block at the top of the screen, if any.
    static void Add(Engine::SceneObject& parent, float arrowHeight, float ringRadius, Finder find,
                    Engine::Ref<Engine::UiBlock> ceiling = {});

    Engine::Ref<Engine::Transform> Goal() const { return _find(); }

private:
    void LateUpdate() override;
    /// Whether an arrow whose top is there would come within `gap` pixels of the ceiling, or pass it.
    bool IsHidden(const Engine::Camera& camera, Engine::Vector3 top, float gap) const;

    Finder _find;
    float _arrowHeight = 0.0f;
    Engine::Ref<Engine::SceneObject> _atGoal;
    Engine::Ref<Engine::Transform> _arrow;
    Engine::Ref<Engine::SceneObject> _guide;
    Engine::Ref<Engine::UiBlock> _ceiling;
    bool _isBelow = false;
};

} // namespace Content
