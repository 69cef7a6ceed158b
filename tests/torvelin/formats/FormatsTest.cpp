/*
 * Pins the texts for amounts and durations at the points where the format changes.
 */
#include "engine/core/Math.h"
#include "torvelin/formats/MoneyFormat.h"
#include "torvelin/formats/TimeFormat.h"

#include <gtest/gtest.h>

using namespace Torvelin;

namespace {

TEST(FormatsTest, AmountsOfFiveDigitsOrMoreAreShortened)
{
    // Rounding does not move an amount to the next unit here: 99'999 becomes 100.0K. Negative
    // amounts stay unshortened, and the largest int stands for infinity.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10.0K"},
        {12'345, "12.3K"},
        {99'999, "100.0K"},
        {1'000'000, "1.0M"},
        {1'500'000, "1.5M"},
        {999'999'900, "1.0B"}, // As a float its logarithm is 9.
        {1'234'567'890, "1.2B"},
        {-50'000, "-50000"},
        {Engine::MAX_INT, "INF"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(MoneyFormat::DefaultWithoutIcon(amount), text);
    }
    EXPECT_EQ(MoneyFormat::Default(250), "250<sprite=0>");
}

TEST(FormatsTest, DurationsShowTheirTwoLargestUnits)
{
    // 90'061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the last two are dropped.
    // Fractions are cut off, unless they all but complete the next second.
    const std::pair<float, const char*> cases[] = {
        {90'061, "1d 1h"}, {3'600, "1h 0m"}, {125, "2m 5s"}, {59.9f, "59s"}, {59.9999f, "1m 0s"}, {0, "0s"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeFormat::FormatTime(seconds), text);
    }
}

} // namespace
