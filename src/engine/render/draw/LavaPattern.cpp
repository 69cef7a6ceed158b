/*
 * Computes a small repeating texture on the CPU at the first request and keeps it for later ones.
 * Red holds the distance from the cracks between plates, green and blue hold two smooth noises,
 * and alpha is full.
 */
#include "engine/render/draw/LavaPattern.h"

#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/render/Image.h"
#include "engine/render/gpu/GpuTexture.h"

namespace Engine {

namespace {

// With 6 cells, each is 32 pixels wide.
constexpr int SIZE = 192;
constexpr int CELLS = 6;
/// Rounds the plates' corners; lower is rounder.
constexpr float PLATE_SHARPNESS = 9.0f;

Static<std::unique_ptr<GpuTexture>> pattern;

/// A random point for each cell of a grid that repeats.
class Lattice {
public:
    explicit Lattice(std::uint64_t seed)
    {
        RandomGenerator random(seed);
        for (Vector2& point : _points) {
            point = {random.Value(), random.Value()};
        }
    }

    // Wraps round so that the edges match; adding CELLS first turns -1 into 5 instead of a
    // negative index.
    Vector2 At(int x, int y) const { return _points[(y + CELLS) % CELLS * CELLS + (x + CELLS) % CELLS]; }

    Vector2 Smooth(Vector2 place) const
    {
        const auto ease = [](float t) { return t * t * (3.0f - 2.0f * t); };
        const int x = FloorToInt(place.X);
        const int y = FloorToInt(place.Y);
        const float across = ease(place.X - x);
        return Lerp(Lerp(At(x, y), At(x + 1, y), across), Lerp(At(x, y + 1), At(x + 1, y + 1), across),
                    ease(place.Y - y));
    }

    /// How much nearer the nearest point is than a soft minimum of the others.
    float CrackDistance(Vector2 place) const
    {
        float nearest = INFINITE;
        float sum = 0.0f;
        for (int cell = 0; cell < 9; ++cell) {
            const int x = FloorToInt(place.X) + cell % 3 - 1;
            const int y = FloorToInt(place.Y) + cell / 3 - 1;
            // Keeps each point between 0.15 and 0.85 of its cell, so neighbours cannot meet.
            const float distance = Distance(place, Vector2{x + 0.15f, y + 0.15f} + At(x, y) * 0.7f);
            nearest = std::min(nearest, distance);
            sum += std::exp(-PLATE_SHARPNESS * distance);
        }
        // Takes the nearest point out of the sum; the lower bound keeps the logarithm finite.
        const float others = std::max(sum - std::exp(-PLATE_SHARPNESS * nearest), 1e-9f);
        // About 0 midway between two points and growing towards either: with both at 0.5 and the
        // rest far off, 0.5 - 0.5.
        return -std::log(others) / PLATE_SHARPNESS - nearest;
    }

private:
    std::array<Vector2, CELLS * CELLS> _points;
};

Image DrawPattern()
{
    const Lattice plates(1);
    const Lattice noise(2);
    Image image(SIZE, SIZE);
    auto byte = image.Pixels.begin();
    for (int i = 0; i < SIZE * SIZE; ++i) {
        // From pixels to cells: pixel 40 lies at 40 * 6 / 192 = 1.25.
        const Vector2 place = Vector2{static_cast<float>(i % SIZE), static_cast<float>(i / SIZE)} * CELLS / SIZE;
        const Vector2 smooth = noise.Smooth(place);
        for (const float value : {plates.CrackDistance(place) + 0.08f, smooth.X, smooth.Y, 1.0f}) {
            *byte++ = static_cast<std::uint8_t>(Clamp01(value) * 255.0f);
        }
    }
    return image;
}

} // namespace

const GpuTexture& LavaPattern()
{
    if (!*pattern) {
        *pattern = std::make_unique<GpuTexture>(SIZE, SIZE, GpuTexture::Format::Rgba, DrawPattern().Pixels.data());
    }
    return **pattern;
}

} // namespace Engine
