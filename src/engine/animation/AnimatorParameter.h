#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The id of an animator parameter, made from its name. Keep one as a constant, or pass the name in its place:
///     static constexpr Engine::AnimatorParameter IS_ON{"IsOn"};
class AnimatorParameter {
public:
    constexpr AnimatorParameter(std::string_view name)
    {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * FNV_PRIME;
        }
    }

    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorParameter&) const = default;

private:
    static constexpr std::uint64_t FNV_BASIS = 14695981039346656037U;
    static constexpr std::uint64_t FNV_PRIME = 1099511628211U;

    std::uint64_t _hash = FNV_BASIS;
};

} // namespace Engine
