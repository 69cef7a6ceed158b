/*
 * Converts colours from hexadecimal text, and to and from hue, saturation and value.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that some character was no hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Opaque alpha fills the low byte, so both forms unpack alike: FF8000 becomes FF8000FF.
        bits = bits << 8U | 0xFFU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(Hsv hsv)
{
    const auto channel = [hsv](float phase) {
        const float sector = Repeat(phase + hsv.H * 6.0f, 6.0f);
        // Pure red (0, 1, 1) has sectors 5, 3 and 1, which clamp to 0, 1 and 1 and give (1, 0, 0).
        return hsv.V - hsv.V * hsv.S * Clamp01(std::min(sector, 4.0f - sector));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

Hsv Color::ToHsv() const
{
    const float brightest = std::max({R, G, B});
    const float spread = brightest - std::min({R, G, B});
    // Greys and black have no hue, and would divide by zero below.
    if (spread == 0.0f || brightest == 0.0f) {
        return {0.0f, 0.0f, brightest};
    }
    float sector = (R - G) / spread + 4.0f;
    if (brightest == R) {
        sector = (G - B) / spread;
    } else if (brightest == G) {
        sector = (B - R) / spread + 2.0f;
    }
    // Between red and magenta the sector is negative: (1, 0, 0.5) gives -0.5, which wraps to a hue
    // of about 0.917.
    return {Repeat(sector / 6.0f, 1.0f), spread / brightest, brightest};
}

} // namespace Engine
