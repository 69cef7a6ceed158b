#include "torvelin/formats/MoneyFormat.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

using namespace Engine;

namespace Torvelin::MoneyFormat {

namespace {

struct Unit {
    float From;
    float Size;
    const char* Suffix;
};

constexpr Unit UNITS[] = {{1e9f, 1e9f, "B"}, {1e6f, 1e6f, "M"}, {1e4f, 1e3f, "K"}};

} // namespace

std::string DefaultWithoutIcon(int amount)
{
    if (amount == MAX_INT) {
        return "INF";
    }
    const auto value = static_cast<float>(amount);
    for (const Unit& unit : UNITS) {
        if (value >= unit.From) {
            return FormatFixed(value / unit.Size, 1) + unit.Suffix;
        }
    }
    return std::to_string(amount);
}

std::string Default(int amount) { return DefaultWithoutIcon(amount) + "<sprite=0>"; }

} // namespace Torvelin::MoneyFormat
