/*
 * Computes a level's value from a list, a straight line or a growth curve, and a bulk value by
 * adding up consecutive levels.
 */
#include "torvelin/upgrades/IncrementalValue.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Torvelin {

float IncrementalValue::GetValueOnLevel(int level) const
{
    // Level 1 takes 0 steps and so gives the base; saturating keeps the lowest int from
    // overflowing.
    const int steps = SaturatingSubtract(level, 1);
    switch (Type) {
    case IncrementType::ManualEntry:
        if (ManualValues.empty()) {
            return 0.0f;
        }
        return ManualValues[std::clamp(steps, 0, static_cast<int>(ManualValues.size()) - 1)];
    case IncrementType::Linear:
        return BaseValueLinear + IncrementLinear * static_cast<float>(steps);
    case IncrementType::Exponential:
        // With base 10 and increment 2, level 3 gives 10 * 3 * 2^2 = 120.
        return BaseValueExpo * static_cast<float>(level) * std::pow(IncrementExpo, static_cast<float>(steps));
    }
    return 0.0f;
}

float IncrementalValue::GetBulkValueOnLevel(int level, int count) const
{
    float sum = GetValueOnLevel(level);
    for (int i = 1; i < count; ++i) {
        // Past the largest int the level stays there and its value is added again.
        sum += GetValueOnLevel(SaturatingAdd(level, i));
    }
    return sum;
}

} // namespace Torvelin
