#pragma once

#include "engine/animation/AnimatorParameter.h"

#include <vector>

namespace Engine {

/// The parameters of one animator. There are few, so they are searched in order.
class ParameterValues {
public:
    /// 0 for one that was never set.
    float Get(AnimatorParameter parameter) const;
    void Set(AnimatorParameter parameter, float value);
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        AnimatorParameter Parameter;
        float Value = 0.0f;
    };

    std::vector<Entry> _entries;
};

} // namespace Engine
