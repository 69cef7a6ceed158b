#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identity; all zeros by default.
class Guid {
public:
    /// Drawn from the application's generator, so one seed gives the same ones again.
    static Guid NewRandom();
    /// Reads the form that ToString writes, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower-case hexadecimal digits in hyphenated groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;
    bool operator==(const Guid&) const = default;
    /// For hashed containers. The words are random already, so folding them together is enough.
    std::size_t Hash() const
    {
        return (std::size_t{_words[0]} << 32 | _words[1]) ^ (std::size_t{_words[2]} << 32 | _words[3]);
    }

private:
    std::array<std::uint32_t, 4> _words{};
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const noexcept { return guid.Hash(); }
};
