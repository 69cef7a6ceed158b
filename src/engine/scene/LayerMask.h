#pragma once

#include <cstdint>

namespace Engine {

/// A set of the 32 object layers.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0U}; }

    /// Takes layer numbers, or the values of an enum that names them.
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers)
    {
        return {(0U | ... | (1U << (static_cast<unsigned>(layers) % 32U)))};
    }

    constexpr bool Has(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
};

} // namespace Engine
