/*
 * Compares by value first and then by the other fields, so an Additive 5 sorts before a
 * PercentageAdditive 5, and two modifiers with equal fields give 0.
 */
#include "game/progression/stats/StatModifier.h"

#include <tuple>

namespace Game {

int StatModifier::CompareTo(const StatModifier* other) const
{
    if (other == nullptr) {
        return 1;
    }
    const auto fields = [](const StatModifier& modifier) {
        return std::tie(modifier.Value, modifier.ModType, modifier.Type, modifier.Timed, modifier.Duration);
    };
    if (other == this || fields(*this) == fields(*other)) {
        return 0;
    }
    return fields(*this) < fields(*other) ? -1 : 1;
}

} // namespace Game
