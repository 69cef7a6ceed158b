#pragma once

#include "engine/core/EnumNames.h"

#include <vector>

namespace Torvelin {

/// An authored number for every level; levels count from 1.
struct IncrementalValue {
    enum class IncrementType { ManualEntry, Linear, Exponential };

    IncrementType Type = IncrementType::ManualEntry;
    std::vector<float> ManualValues; ///< Levels outside the list take its nearer end; an empty one gives 0.
    float BaseValueLinear = 0.0f;    ///< base + increment * (level - 1)
    float IncrementLinear = 0.0f;
    float BaseValueExpo = 0.0f; ///< base * level * increment ^ (level - 1)
    float IncrementExpo = 0.0f;

    float GetValueOnLevel(int level) const;
    /// The sum over `count` levels from `level` on, and never less than that first one.
    float GetBulkValueOnLevel(int level, int count) const;
};
ENGINE_ENUM_NAMES(IncrementalValue::IncrementType, ManualEntry, Linear, Exponential)

} // namespace Torvelin
