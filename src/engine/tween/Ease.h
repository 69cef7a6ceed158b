#pragma once

#include "engine/core/EnumNames.h"

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    OutCirc,
};
ENGINE_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                  InBack, OutBack, InOutBack, OutElastic, OutBounce, OutCirc)

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The eased share of the way at `t`, which is held to 0..1. `overshoot` shapes the back eases and is the elastic one's
/// amplitude; `period` is the elastic one's, as a share of the whole, with 0 for its default.
float Eased(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT, float period = 0.0f);

} // namespace Engine
