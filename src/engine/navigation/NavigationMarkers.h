#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks the enabled solid colliders on and below its object as the ground and the walls that the graph is baked from.
class NavigationSource final : public Component {
public:
    bool IsWalkable = true; ///< Off for what only stands in the way, however flat its top. The nearest source counts.
};

/// Carves its shape, widened by the agents' radius, out of the graph while it is enabled. It follows its transform.
/// The graph catches up within a few frames.
class NavigationCutter final : public Component {
public:
    enum class Form { Cylinder, Box };

    // In the object's space, and read when the cutter is enabled or moves. Both forms stay upright.
    Form Shape = Form::Cylinder;
    Vector3 Center;
    float Radius = 0.5f;           ///< Of the cylinder.
    float Height = 2.0f;           ///< Of the cylinder.
    Vector3 Size = Vector3::One(); ///< Of the box.

private:
    void Enabled() override;
    void Disabled() override;
};

/// A one-way connection from its object's position to another place of the graph, such as a jump.
/// A subclass that overrides Enabled or Disabled calls these too.
class NavigationLink : public Component {
public:
    Ref<Transform> End;      ///< Without it the link is not used.
    float CostFactor = 1.0f; ///< What a unit across the link counts for, against a unit of walking.

    Vector3 StartPosition() const { return GetTransform().Position(); }
    Vector3 EndPosition() const { return End->Position(); }

protected:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Engine
