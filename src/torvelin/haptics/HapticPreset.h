/*
 * Lists the haptic presets; a new one goes into both the enum and the name list.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace Torvelin {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact, Soft, Rigid, Success, Warning, Failure };
ENGINE_ENUM_NAMES(HapticPreset, LightImpact, MediumImpact, HeavyImpact, Soft, Rigid, Success, Warning, Failure)

} // namespace Torvelin
