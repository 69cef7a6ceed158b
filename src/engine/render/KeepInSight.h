#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Something that scenery must not hide: whatever stands between it and the camera, in a material that gives way, is
/// thinned out round it.
class KeepInSight final : public Component {
public:
    float Height = 1.0f; ///< Units above the object's place: the middle of what is kept in sight.
    float Radius = 1.0f; ///< Units round that middle.

    static const std::vector<KeepInSight*>& AllEnabled();
    Vector3 Middle() const;

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Engine
