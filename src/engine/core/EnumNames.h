#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

/// Gives an enum its names, for asset files, saves and texts. Goes after the enum, in the same namespace:
///     ENGINE_ENUM_NAMES(CrateTypes, Bronze, Silver, Gold)
#define ENGINE_ENUM_NAMES(Enum, ...)                                                                                   \
    inline const ::Engine::EnumTable<Enum>& EnumTableOf(Enum)                                                          \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::Engine::EnumTable<Enum> TABLE{{__VA_ARGS__}, ::Engine::SplitEnumNames(#__VA_ARGS__)};           \
        return TABLE;                                                                                                  \
    }

namespace Engine {

/// An enum's values and their names, side by side.
template <class Enum>
struct EnumTable {
    std::vector<Enum> Values;
    std::vector<std::string_view> Names;
};

std::vector<std::string_view> SplitEnumNames(std::string_view list);

template <class Enum>
const std::vector<Enum>& EnumValues()
{
    return EnumTableOf(Enum{}).Values;
}

/// Empty for a value that the enum does not declare.
template <class Enum>
std::string_view EnumName(Enum value)
{
    const auto& table = EnumTableOf(value);
    for (std::size_t i = 0; i < table.Values.size(); ++i) {
        if (table.Values[i] == value) {
            return table.Names[i];
        }
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const auto& table = EnumTableOf(Enum{});
    for (std::size_t i = 0; i < table.Names.size(); ++i) {
        if (table.Names[i] == name) {
            return table.Values[i];
        }
    }
    return std::nullopt;
}

} // namespace Engine
