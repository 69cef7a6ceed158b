#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Turns its object steadily about an axis.
class Spin final : public Component {
public:
    Vector3 Axis = Vector3::Up();
    float DegreesPerSecond = 90.0f;
    bool UsesWorldAxis = true; ///< Otherwise the axis is the object's own.

private:
    void Update() override;
};

} // namespace Engine
