/*
 * Pins down the edge behaviour of the basic value types: number conversion, rotations and
 * matrices, colours, number formatting, dates, JSON and random ranges. The tests share no state;
 * most run tables of inputs past one function. Bad text yields an empty result, and values out of
 * range mostly stop at the nearest limit.
 */
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <set>

using namespace Engine;
using Testing::Near;

namespace {

TEST(MathTest, ConversionsAreDefinedEverywhere)
{
    const struct {
        double Value;
        int Rounded;
        int Truncated;
        int Ceiling;
    } cases[] = {{2.5, 2, 2, 3},
                 {3.5, 4, 3, 4},
                 {-2.5, -2, -2, -2},
                 {NAN, 0, 0, 0},
                 {1e30, MAX_INT, MAX_INT, MAX_INT},
                 {-INFINITY, MIN_INT, MIN_INT, MIN_INT}};
    for (const auto& row : cases) {
        EXPECT_EQ(RoundToInt(row.Value), row.Rounded) << row.Value;
        EXPECT_EQ(TruncateToInt(row.Value), row.Truncated) << row.Value;
        EXPECT_EQ(CeilToInt(row.Value), row.Ceiling) << row.Value;
    }
    EXPECT_EQ(SaturatingAdd(MAX_INT, 1), MAX_INT);
    EXPECT_EQ(SaturatingMultiply(MIN_INT, 2), MIN_INT);
}

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesRollThenPitchThenYaw)
{
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right. The
    // reverse order would end at left.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));

    const Quaternion rotation = Quaternion::Euler(20, 250, 330);
    EXPECT_TRUE(Near(rotation.EulerAngles(), {20, 250, 330}));
    EXPECT_NEAR(Angle(Quaternion::LookRotation(rotation * Vector3::Forward(), rotation * Vector3::Up()), rotation), 0,
                1e-2);
    // Looking along the usual up axis, and turning between opposite vectors, leave a cross product
    // of zero, so both need an axis chosen some other way.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    EXPECT_TRUE(Near(Quaternion::FromTo(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down()));

    const Matrix matrix = Matrix::Compose({1, 2, 3}, rotation, {2, 2, 2});
    // Scale applies first, then rotation, then the offset: {1, 0, 1} becomes {2, 0, 2} before it
    // is turned.
    EXPECT_TRUE(Near(matrix.TransformPoint({1, 0, 1}), Vector3(1, 2, 3) + rotation * Vector3(2, 0, 2)));
    EXPECT_TRUE(Near((matrix.Inverse() * matrix).TransformPoint({4, 5, 6}), {4, 5, 6}));
}

TEST(ColorTest, SurvivesTheWayThroughHsv)
{
    // The grey has no saturation and so no hue of its own, yet it must come back unchanged.
    for (const char* text : {"#FF8000", "#10E040", "#3772FF", "#C000A0", "#808080"}) {
        const Color color = *Color::Parse(text);
        const Color back = Color::FromHsv(color.ToHsv());
        EXPECT_TRUE(Near({back.R, back.G, back.B}, {color.R, color.G, color.B})) << text;
    }
    EXPECT_FALSE(Color::Parse("#12345G"));
}

TEST(NumberFormatTest, FixedPointRoundsTheDecimalReadingHalfAwayFromZero)
{
    const struct {
        float Value;
        int Decimals;
        const char* Text;
    } cases[] = {{12.25f, 1, "12.3"}, {12.45f, 1, "12.5"}, {99.999f, 1, "100.0"},
                 {2.5f, 0, "3"},      {0, 2, "0.00"},      {0.05f, 1, "0.1"},
                 {-0.004f, 1, "0.0"}, {-1.5f, 2, "-1.50"}, {2e9f, 0, "2000000000"}};
    for (const auto& row : cases) {
        EXPECT_EQ(FormatFixed(row.Value, row.Decimals), row.Text);
    }
    EXPECT_EQ(Format("{1}/{0} {2}", 3, 0.1f, 20.0f), "0.1/3 20");
}

TEST(DateTimeTest, ReadsTheRoundTripTextWithOrWithoutFractionAndOffset)
{
    EXPECT_EQ(DateTime::Parse("2026-03-05T10:00:00.1234567-03:30")->ToString(), "2026-03-05T10:00:00.1234567-03:30");
    EXPECT_EQ(DateTime::Parse("2026-03-05T10:00:00")->ToString(), "2026-03-05T10:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::Parse("2026-03-05T10:00:00.5Z"), DateTime(2026, 3, 5, 10).AddSeconds(0.5));
    // Among these are a day that February lacks, year 0, hour 24, a point without digits, a
    // shortened offset and a trailing space.
    for (const char* text : {"", "2026-03-05", "2026-02-30T10:00:00", "0000-01-01T00:00:00", "2026-03-05T24:00:00",
                             "2026-03-05T10:00:00.", "2026-03-05T10:00:00+1", "2026-03-05T10:00:00 "}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticFollowsTheCalendarAndStopsAtItsEnds)
{
    const DateTime leapEve(2028, 2, 28, 23, 30, 0);
    EXPECT_EQ(leapEve.AddDays(2).Date(), DateTime(2028, 3, 1));
    EXPECT_EQ(leapEve.Weekday(), DayOfWeek::Monday);
    // The gap is one day and half an hour, and Days counts whole days.
    EXPECT_EQ((DateTime(2028, 3, 1) - leapEve).Days(), 1);
    // A default DateTime is the earliest one, so going back stays there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(7).Year(), 9999);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::invalid_argument);
}

TEST(JsonTest, KeepsFieldOrderAndRefusesWhatIsDamaged)
{
    const std::string text = R"({"z":[1,2.5,true,null],"a":"q\"\n"})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // The number parses, but it exceeds int, so only the conversion comes back empty.
    EXPECT_FALSE(Json::Parse("3000000000")->AsInt());
    EXPECT_FALSE(Json::Parse("[1,"));
    // The brackets match, so it is the depth that is refused; unbounded recursion could exhaust
    // the stack.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(RandomTest, IntRangesLeaveOutTheirUpperEnd)
{
    // The fixed seed makes the draws repeatable, and 200 of them are ample to meet all four
    // values.
    RandomGenerator chance(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(chance.Range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(chance.Range(4, 4), 4);
}

} // namespace
