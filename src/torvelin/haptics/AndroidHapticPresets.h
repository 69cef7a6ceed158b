#pragma once

#include <array>
#include <cstdint>

namespace Torvelin {

/// How each haptic preset feels on Android. Times are in milliseconds.
struct AndroidHapticPresets {
    /// One steady buzz.
    struct OneShot {
        std::int64_t Duration;
        int Amplitude; ///< 1..255.
    };

    static constexpr OneShot LightImpact{40, 40};
    static constexpr OneShot MediumImpact{75, 120};
    static constexpr OneShot HeavyImpact{90, 255};
    static constexpr OneShot Soft{60, 60};
    static constexpr OneShot Rigid{30, 255};

    // Pauses and vibrations in turn, a pause first, at the device's own strength.
    static constexpr std::array<std::int64_t, 4> Success{30, 140, 30, 140};
    static constexpr std::array<std::int64_t, 6> Warning{50, 100, 50, 100, 50, 100};
    static constexpr std::array<std::int64_t, 4> Failure{50, 500, 50, 500};
};

} // namespace Torvelin
