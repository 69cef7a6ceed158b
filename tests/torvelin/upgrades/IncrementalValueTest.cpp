/*
 * Checks single values and sums over several levels for manual, linear and exponential increase.
 */
#include "torvelin/upgrades/IncrementalValue.h"

#include <gtest/gtest.h>

using namespace Torvelin;

namespace {

TEST(IncrementalValueTest, EachRuleGivesItsValuesAndTheirSums)
{
    using enum IncrementalValue::IncrementType;
    const struct {
        IncrementalValue::IncrementType Type;
        int Level;
        int Count;
        float Expected;
    } cases[] = {
        {ManualEntry, 0, 1, 5}, {ManualEntry, 2, 1, 7}, {ManualEntry, 10, 1, 9}, {Linear, 0, 1, 50},
        {Linear, 3, 3, 750},    {Linear, 1, 0, 100},    {Exponential, 0, 1, 0},  {Exponential, 3, 1, 120},
    };
    // Manual level 10 is past the list and gives its last entry, 9. Linear levels 3 to 5 give 200
    // + 250 + 300 = 750, and a count of 0 still gives one value.
    for (const auto& c : cases) {
        const IncrementalValue value{c.Type, {5, 7, 9}, 100, 50, 10, 2};
        EXPECT_EQ(value.GetBulkValueOnLevel(c.Level, c.Count), c.Expected) << Engine::EnumName(c.Type) << c.Level;
    }
    EXPECT_EQ(IncrementalValue().GetValueOnLevel(1), 0.0f);
}

} // namespace
