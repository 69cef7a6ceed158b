/*
 * Finds the keys on either side of a time and interpolates between them.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace Engine {

float Curve::Evaluate(float time) const
{
    if (Keys.empty()) {
        return 0.0f;
    }
    // The first key strictly later, so the two times below always differ, and of keys at one time
    // the last counts.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) {
        return Keys.front().Value;
    }
    if (next == Keys.end()) {
        return Keys.back().Value;
    }
    const Key& previous = *(next - 1);
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

} // namespace Engine
