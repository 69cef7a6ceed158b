#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace Engine {

/// One argument of Format: a text, a bool or a number.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : Value(text) {}
    FormatArgument(const std::string& text) : Value(std::string_view(text)) {}
    FormatArgument(const char* text) : Value(std::string_view(text)) {}
    FormatArgument(bool flag) : Value(flag) {}
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(std::signed_integral auto number) : Value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : Value(static_cast<std::uint64_t>(number)) {}

    std::variant<std::string_view, bool, std::int64_t, std::uint64_t, float, double> Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{}", "{0}" or "{:02}" fields, whatever the machine's locale. A plain float prints in its shortest form.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, {FormatArgument(args)...});
}

/// `value` with so many decimals, as it reads in seven significant digits with halves rounded away from zero.
std::string FormatFixed(float value, int decimals);

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Engine
