/*
 * Reads one script line from left to right by shortening a view of it. The constructor cuts off
 * the comment, and each read goes through Take, which removes its piece and trims what is left, so
 * an empty view means the line is used up. The view does not own its text, so the caller's string
 * must outlive the object.
 */
#include "drive/ScriptLine.h"

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/host/CommandLine.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr std::string_view SPACES = " \t\r";
constexpr double LARGEST_NUMBER = 1e6;
constexpr double LARGEST_CLOCK_MOVE = 1e11;

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    // Blank text is empty by now, and npos + 1 wraps to 0, so the result is empty too.
    return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

} // namespace

ScriptLine::ScriptLine(std::string_view text)
{
    // In "a#b #c" the first mark belongs to the word, and only the second starts a comment.
    std::size_t comment = text.find('#');
    while (comment != text.npos && comment > 0 && SPACES.find(text[comment - 1]) == SPACES.npos) {
        comment = text.find('#', comment + 1);
    }
    _rest = Trimmed(text.substr(0, comment));
}

std::string ScriptLine::Word(std::string_view what) { return Take(_rest.find_first_of(SPACES), what); }
std::string ScriptLine::Rest(std::string_view what) { return Take(_rest.size(), what); }
float ScriptLine::Number(std::string_view what)
{
    return static_cast<float>(NumberIn(what, -LARGEST_NUMBER, LARGEST_NUMBER));
}
float ScriptLine::Seconds() { return static_cast<float>(NumberIn("SECONDS", 0.0, LARGEST_NUMBER)); }
double ScriptLine::ClockSeconds() { return NumberIn("SECONDS", -LARGEST_CLOCK_MOVE, LARGEST_CLOCK_MOVE); }

Json ScriptLine::RestAsJson()
{
    std::string error;
    if (std::optional<Json> value = Json::Parse(Rest("JSON"), &error)) {
        return std::move(*value);
    }
    throw StepFailure("expected JSON: " + error);
}

void ScriptLine::ExpectEnd() const
{
    if (!IsAtEnd()) {
        throw StepFailure(Format("expected the end of the line, found \"{}\"", _rest));
    }
}

double ScriptLine::NumberIn(std::string_view what, double min, double max)
{
    const std::string word = Word(what);
    const std::optional<double> number = ParseNumber<double>(word);
    // Written as a negated range test so that a NaN, which fails both comparisons, is turned away
    // too.
    if (!number || !(*number >= min && *number <= max)) {
        throw StepFailure(Format("expected {} from {} to {}, found \"{}\"", what, min, max, word));
    }
    return *number;
}

std::string ScriptLine::Take(std::size_t length, std::string_view what)
{
    if (IsAtEnd()) {
        throw StepFailure(Format("expected {}", what));
    }
    // The last word comes with a length of npos, which substr clamps. The next line needs the size
    // really taken, since a substr from npos would throw.
    std::string taken(_rest.substr(0, length));
    _rest = Trimmed(_rest.substr(taken.size()));
    return taken;
}

} // namespace Drive
