#pragma once

#include <vector>

namespace Engine {

/// An authored function of one number: straight lines between keys, level beyond the ends.
struct Curve {
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
    };

    std::vector<Key> Keys; ///< By rising time.

    /// 0 without keys.
    float Evaluate(float time) const;
};

} // namespace Engine
