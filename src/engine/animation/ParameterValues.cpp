/*
 * Keeps one value for each parameter id in a plain list, where Get and Set find it by comparing
 * ids.
 */
#include "engine/animation/ParameterValues.h"

#include <algorithm>

namespace Engine {

float ParameterValues::Get(AnimatorParameter parameter) const
{
    const auto entry = std::ranges::find(_entries, parameter, &Entry::Parameter);
    return entry == _entries.end() ? 0.0f : entry->Value;
}

void ParameterValues::Set(AnimatorParameter parameter, float value)
{
    const auto entry = std::ranges::find(_entries, parameter, &Entry::Parameter);
    // Appending only after a failed search keeps ids unique.
    if (entry == _entries.end()) {
        _entries.push_back({parameter, value});
        return;
    }
    entry->Value = value;
}

} // namespace Engine
