/*
 * Shortens an amount by its digit count, dividing by the first unit whose FromDigits it reaches.
 */
#include "torvelin/formats/MoneyFormat.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

#include <cmath>

using namespace Engine;

namespace Torvelin::MoneyFormat {

namespace {

struct Unit {
    int FromDigits;
    float Size;
    const char* Suffix;
};

// Largest first, since ten digits would satisfy the smaller units too. Thousands wait for five
// digits, so 9999 stays whole.
constexpr Unit UNITS[] = {{10, 1e9f, "B"}, {7, 1e6f, "M"}, {5, 1e3f, "K"}};

/// Counted on the single-precision amount, so amounts just below a billion count ten digits. 0 for 0 and below.
int DigitCount(float amount)
{
    const auto logarithm = static_cast<float>(std::log10(static_cast<double>(amount)));
    return std::isfinite(logarithm) ? FloorToInt(logarithm + 1.0f) : 0;
}

} // namespace

std::string DefaultWithoutIcon(int amount)
{
    // Compared as an int, because a float cannot tell the largest int from its near neighbours.
    if (amount == MAX_INT) {
        return "INF";
    }
    const auto value = static_cast<float>(amount);
    const int digits = DigitCount(value);
    for (const Unit& unit : UNITS) {
        if (digits >= unit.FromDigits) {
            return FormatFixed(value / unit.Size, 1) + unit.Suffix;
        }
    }
    // Zero and negative amounts count no digits, so they end up here in full.
    return std::to_string(amount);
}

std::string Default(int amount) { return DefaultWithoutIcon(amount) + "<sprite=0>"; }

} // namespace Torvelin::MoneyFormat
