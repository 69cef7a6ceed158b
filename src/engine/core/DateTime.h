#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, counted in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t Ticks = 0;

    /// Rounded to the nearest millisecond. Throws std::invalid_argument for NaN and for more than 10,000 years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }

    // The whole components, each truncated towards zero.
    int Days() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 86400); }
    int Hours() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TICKS_PER_SECOND % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of the local wall clock, held to the years 1..9999; by default the first moment of year 1.
/// Comparisons and differences go by the clock face: the offset from UTC only travels along into the text form.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The host's wall clock.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// Reads "2026-03-05T10:00:00.0000000+01:00", with or without the fraction and the offset (or "Z").
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    TimeSpan TimeOfDay() const;
    /// Midnight at the start of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    /// The same clock face, known to be so many minutes ahead of UTC.
    DateTime WithOffset(int minutes) const;
    /// The round-trip text, as Parse reads it.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.Ticks}; }
    TimeSpan operator-(const DateTime& other) const { return {_ticks - other._ticks}; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    int _offsetMinutes = 0;
};

} // namespace Engine
