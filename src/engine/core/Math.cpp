/*
 * Scalar helpers for blending, motion and int conversion. The float-to-int functions all end in
 * TruncateToInt, and the saturating ones in HoldToInt, so the limits are applied in one place for
 * each kind.
 */
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

namespace {

// The sum, difference or product of two ints fits in 64 bits, so it is exact before being held to
// the range.
int HoldToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, MIN_INT, MAX_INT)); }

} // namespace

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta)
{
    // Lands on the target without overshooting: from 3 towards 10 by 4 gives 7, then 10.
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}

float Repeat(float value, float length)
{
    // Repeat(-1, 3) has floor(-1/3) = -1, so it gives -1 + 3 = 2. The clamp catches results that
    // rounding pushes just outside.
    return length > 0.0f ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

bool Approximately(float left, float right)
{
    const float relative = 1e-6f * std::max(std::abs(left), std::abs(right));
    // The tiny floor keeps the bound above zero, so that two zeros pass the strict comparison.
    return std::abs(right - left) < std::max(relative, 8.0f * std::numeric_limits<float>::denorm_min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The exact solution of a critically damped spring, so any frame time is stable.
    const float stiffness = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value)
{
    // Casting NaN or an out-of-range double to int is undefined, so both are dealt with before the
    // cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, MIN_INT, MAX_INT));
}

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

int SaturatingAdd(int left, int right) { return HoldToInt(std::int64_t{left} + right); }

int SaturatingSubtract(int left, int right) { return HoldToInt(std::int64_t{left} - right); }

int SaturatingMultiply(int left, int right) { return HoldToInt(std::int64_t{left} * right); }

} // namespace Engine
