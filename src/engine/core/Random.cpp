/*
 * Steps a 64-bit counter and shapes its scrambled output into fractions, ranges and evenly spread
 * points. Every draw passes through Next, so results depend on the seed and on the order and
 * number of earlier draws. Adding a draw anywhere shifts all later ones from the same generator.
 */
#include "engine/core/Random.h"

#include "engine/core/Static.h"

namespace Engine {

namespace {

constexpr std::uint32_t LARGEST_EXACT_FLOAT = (1U << 24U) - 1U;

Static<RandomGenerator> sharedGenerator;

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : _state(seed) {}

std::uint32_t RandomGenerator::Next()
{
    // A counter in golden-ratio steps, scrambled: neighbouring seeds give unrelated numbers.
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t bits = _state;
    bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(bits >> 32U);
}

// The top 24 bits fit a float exactly, and dividing by the largest such number lets the result
// reach 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 8U) / static_cast<float>(LARGEST_EXACT_FLOAT); }

int RandomGenerator::Range(int min, int max)
{
    const std::int64_t span = std::int64_t{max} - min;
    // The high half of the product scales the draw to the span: for Range(0, 6), a draw of 2^31
    // gives 3. Reversed bounds count down, so Range(5, 2) gives 5, 4 or 3.
    const auto step = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32U);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * PI);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * PI);
    const float radius = std::sqrt(std::max(1.0f - height * height, 0.0f));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random::Generator() { return *sharedGenerator; }

} // namespace Engine
