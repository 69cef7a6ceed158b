#pragma once

#include "engine/core/Quaternion.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Engine {

/// A seeded generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// 0..1, both ends included.
    float Value();
    /// `min` included, `max` excluded; `min` when they are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The application's one source of chance. What only decorates (particles, camera noise) keeps a RandomGenerator of
/// its own, so that a battle runs the same drawn or not.
namespace Random {

RandomGenerator& Generator();
inline void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }
inline float Value() { return Generator().Value(); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }

/// One element; throws std::out_of_range when there is none.
template <class List>
decltype(auto) Pick(List& list)
{
    if (std::empty(list)) {
        throw std::out_of_range("Cannot pick from an empty list");
    }
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::swap(list[i], list[Range(0, i + 1)]);
    }
}

} // namespace Random

} // namespace Engine
