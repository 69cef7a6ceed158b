#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr int MAX_INT = std::numeric_limits<int>::max();
inline constexpr int MIN_INT = std::numeric_limits<int>::min();

/// NaN counts as 0.
constexpr float Clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

/// Blends numbers, vectors or colours; `t` may leave 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Blends numbers, vectors or colours; `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, held to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps `value` into 0..length, also when it is negative.
float Repeat(float value, float length);
/// Equal to within one part in a million.
bool Approximately(float left, float right);
/// Critically damped approach; `velocity` carries the motion from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The float-to-int conversions. NaN gives 0, and values outside the int range give the nearer limit.

/// Halves go to the even neighbour.
int RoundToInt(double value);
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Int arithmetic that stops at the limits instead of overflowing.

int SaturatingAdd(int left, int right);
int SaturatingSubtract(int left, int right);
int SaturatingMultiply(int left, int right);

} // namespace Engine
