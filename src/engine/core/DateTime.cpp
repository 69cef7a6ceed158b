/*
 * Converts between calendar dates, ISO 8601 text and a count of ticks since the first day of year
 * 1. Parsing runs a Scanner over the text from left to right and checks its verdict once at the
 * end. The constructor and the parser both go through operator+, which keeps the count within
 * years 1 to 9999. The offset is stored beside the ticks and does not move them.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

namespace Chrono = std::chrono;

constexpr std::int64_t TICKS_PER_DAY = TimeSpan::TICKS_PER_SECOND * 86400;
constexpr Chrono::sys_days FIRST_DAY = Chrono::year(1) / 1 / 1;
constexpr Chrono::sys_days END_DAY = Chrono::year(10000) / 1 / 1;
// The tick just before year 10000 begins.
constexpr std::int64_t LAST_TICK = (END_DAY - FIRST_DAY).count() * TICKS_PER_DAY - 1;
// Counting every year as a leap year makes this longer than the distance between any two dates.
constexpr double LONGEST_SPAN_SECONDS = 10000 * 366 * 86400.0;
constexpr int MAX_OFFSET_MINUTES = 14 * 60;

// The division rounds down to the day because operator+ never lets the ticks fall below zero.
Chrono::sys_days DayAt(std::int64_t ticks) { return FIRST_DAY + Chrono::days(ticks / TICKS_PER_DAY); }

/// Takes a text apart from the left, and remembers whether everything asked for was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return _isValid && _rest.empty(); }
    bool IsAtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Accept(char mark)
    {
        const bool isThere = _rest.starts_with(mark);
        _rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    /// A number of exactly so many digits, at most `max`, and then the mark that follows it, if any.
    int Number(int digits, int max, char mark = 0)
    {
        int value = 0;
        for (; digits > 0 && IsAtDigit(); --digits) {
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        // Once false it stays false, so callers may go on scanning and ask Succeeded() at the end.
        // Too few digits, too large a value or a missing mark all fail: "13-" does for a month.
        _isValid = _isValid && digits == 0 && value <= max && (mark == 0 || Accept(mark));
        return value;
    }

private:
    std::string_view _rest;
    bool _isValid = true;
};

TimeSpan ScanFraction(Scanner& scanner)
{
    TimeSpan fraction;
    std::int64_t weight = TimeSpan::TICKS_PER_SECOND;
    // At least one digit must follow the point. ".25" adds two tenths and five hundredths of a
    // second; digits finer than a tick are read but add nothing, as the weight has reached 0.
    do {
        weight /= 10;
        fraction.Ticks += scanner.Number(1, 9) * weight;
    } while (scanner.IsAtDigit());
    return fraction;
}

int ScanOffset(Scanner& scanner)
{
    const bool isBehind = scanner.Accept('-');
    if (!isBehind && !scanner.Accept('+')) {
        // The Z is optional. Any other character stays unread, which makes Succeeded() false.
        scanner.Accept('Z');
        return 0;
    }
    const int hours = scanner.Number(2, 14, ':');
    const int minutes = hours * 60 + scanner.Number(2, 59);
    // "-05:30" gives 5 * 60 + 30 = 330, and so -330.
    return isBehind ? -minutes : minutes;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Written as a negated comparison so that NaN is refused too. The limit also keeps llround
    // within the range of its result.
    if (!(std::abs(seconds) <= LONGEST_SPAN_SECONDS)) {
        throw std::invalid_argument(Format("{} seconds is not a length of time", seconds));
    }
    // Rounds to whole milliseconds before scaling to ticks: 1.2344 seconds become 1234
    // milliseconds.
    return {std::llround(seconds * 1000.0) * (TICKS_PER_SECOND / 1000)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const Chrono::sys_days date = Chrono::year(year) / month / day;
    // 01:02:03 gives (60 + 2) * 60 + 3 = 3723 seconds.
    const std::int64_t seconds = (hour * 60LL + minute) * 60 + second;
    *this = DateTime() + TimeSpan{(date - FIRST_DAY).count() * TICKS_PER_DAY + seconds * TimeSpan::TICKS_PER_SECOND};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner(text);
    const int year = scanner.Number(4, 9999, '-');
    const int month = scanner.Number(2, 12, '-');
    const int day = scanner.Number(2, 31, 'T');
    const int hour = scanner.Number(2, 23, ':');
    const int minute = scanner.Number(2, 59, ':');
    const int second = scanner.Number(2, 59);
    const TimeSpan fraction = scanner.Accept('.') ? ScanFraction(scanner) : TimeSpan();
    const int offset = ScanOffset(scanner);
    // The scanner lets through year 0 and day 31 of any month; the calendar check refuses dates
    // such as 30 February.
    if (!scanner.Succeeded() || year < 1 || !(Chrono::year(year) / month / day).ok()) {
        return std::nullopt;
    }
    return (DateTime(year, month, day, hour, minute, second) + fraction).WithOffset(offset);
}

int DateTime::Year() const { return static_cast<int>(Chrono::year_month_day(DayAt(_ticks)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned(Chrono::year_month_day(DayAt(_ticks)).month())); }

int DateTime::Day() const { return static_cast<int>(unsigned(Chrono::year_month_day(DayAt(_ticks)).day())); }

// The encoding counts from Sunday as 0, so DayOfWeek must keep that order.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(Chrono::weekday(DayAt(_ticks)).c_encoding()); }

TimeSpan DateTime::TimeOfDay() const { return {_ticks % TICKS_PER_DAY}; }

DateTime DateTime::WithOffset(int minutes) const
{
    DateTime shifted = *this;
    // Only the offset changes, and the date and time of day stay as they are. 1000 minutes are cut
    // to 840.
    shifted._offsetMinutes = std::clamp(minutes, -MAX_OFFSET_MINUTES, MAX_OFFSET_MINUTES);
    return shifted;
}

std::string DateTime::ToString() const
{
    // The sign is printed apart from the hours, since -30 minutes has 0 hours and must still read
    // "-00:30".
    const int offset = std::abs(_offsetMinutes);
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), _ticks % TimeSpan::TICKS_PER_SECOND, _offsetMinutes < 0 ? "-" : "+", offset / 60,
                  offset % 60);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime moved = *this;
    // The span is clamped before it is added, so even a huge one cannot overflow the sum but stops
    // at the first or last tick.
    moved._ticks += std::clamp(span.Ticks, -_ticks, LAST_TICK - _ticks);
    return moved;
}

} // namespace Engine
