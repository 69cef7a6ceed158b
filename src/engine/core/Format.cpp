/*
 * Turns values into text through fmt. FormatList fills a pattern from type-tagged arguments.
 * FormatFixed takes rounded digits from ScaledDigits and adds the leading zeros, the point and the
 * sign itself, so rounding works on decimal digits rather than on the binary value.
 */
#include "engine/core/Format.h"

#include <cxxabi.h>
#include <fmt/args.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace Engine {

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

/// The digits of `magnitude` × 10^decimals, rounded to a whole number.
std::string ScaledDigits(float magnitude, int decimals)
{
    const std::string scientific = fmt::format("{:.{}e}", magnitude, SIGNIFICANT_DIGITS - 1);
    const std::size_t exponentAt = scientific.find('e');
    const std::string mantissa = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // Counts the mantissa digits that stay: 0.125 with 2 decimals gives "1250000" and -1 + 1 + 2 =
    // 2, so "12" is kept and the 5 after it rounds up to "13".
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + decimals;
    if (kept < 0 || magnitude == 0.0f) {
        return "0";
    }
    if (kept >= SIGNIFICANT_DIGITS) {
        return mantissa + std::string(kept - SIGNIFICANT_DIGITS, '0');
    }
    // With `kept` at 0 the leading "0" still gives stoi a digit to read, and the first mantissa
    // digit decides between 0 and 1.
    return std::to_string(std::stoi("0" + mantissa.substr(0, kept)) + (mantissa[kept] >= '5' ? 1 : 0));
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { store.push_back(value); }, argument.Value);
    }
    return fmt::vformat(pattern, store);
}

std::string FormatFixed(float value, int decimals)
{
    // Infinity and NaN have no exponent for ScaledDigits to find.
    if (!std::isfinite(value)) {
        return fmt::format("{}", value);
    }
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    std::string text = ScaledDigits(std::abs(value), static_cast<int>(places));
    // A value that rounds to zero loses its sign: -0.04 with one decimal reads "0.0".
    const bool isNegative = value < 0.0f && text != "0";
    // Leaves at least one digit before the point: "5" with 2 places becomes "005", then "0.05".
    if (text.size() <= places) {
        text.insert(0, places + 1 - text.size(), '0');
    }
    if (places > 0) {
        text.insert(text.size() - places, 1, '.');
    }
    return isNegative ? "-" + text : text;
}

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence the free; on failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments: "A::B<C::D>" gives
    // "B<C::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
