/*
 * Checks an SVG attribute's value against a table of what each known attribute accepts, and words
 * the first thing that is wrong. SvgAttributeCheck::Check finds the rule and hands it to a
 * ValueCheck, which picks a check by the rule's kind. The checks share a ValueReader, a cursor
 * that moves past what they accept, so text left over afterwards is itself a mistake. An empty
 * optional means that nothing is wrong. Names used in url(#NAME) paints are collected on the way
 * and kept beside the result.
 */
#include "engine/render/SvgAttributes.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

namespace Engine {

namespace {

// The longest piece of a value that a message quotes.
constexpr std::size_t QUOTED_LENGTH = 16;
// Each letter here except Z and z needs its upper-case form in the COMMANDS of CheckArguments,
// which uses the position found there as an index without testing it.
constexpr std::string_view PATH_COMMANDS = "MmLlHhVvCcSsQqTtAaZz";

/// What is wrong, if anything.
using Problem = std::optional<std::string>;

/// What an attribute's value must be.
enum class Value {
    Number,
    // May be negative, and may end in % or px.
    Length,
    // A length that must not be below 0.
    Size,
    Share, ///< An opacity: a percentage would be drawn as fully opaque.
    // A number with an optional %, but not px.
    Offset,
    // The word none, a url(#NAME) reference or a colour.
    Paint,
    // A # with three or six hex digits; colour names are not accepted.
    Colour,
    PathData,
    Points,
    Transform,
    ViewBox,
    // One word as TakeWord reads it, so it may begin with a digit.
    Name,
    // Accepted unread, even when it is empty.
    Any,
    Choice
};

struct AttributeRule {
    std::string_view Name;
    Value Kind;
    std::string_view Choices = {}; ///< Space-separated, for a Choice.
};

// Attributes missing here are reported as unknown. Each list of choices must begin and end with a
// space, because a word is searched for with a space on both sides; without them the first or last
// choice would not be found.
constexpr std::array ATTRIBUTES{
    AttributeRule{"x", Value::Length},
    AttributeRule{"y", Value::Length},
    AttributeRule{"width", Value::Size},
    AttributeRule{"height", Value::Size},
    AttributeRule{"cx", Value::Length},
    AttributeRule{"cy", Value::Length},
    AttributeRule{"r", Value::Size},
    AttributeRule{"rx", Value::Size},
    AttributeRule{"ry", Value::Size},
    AttributeRule{"x1", Value::Length},
    AttributeRule{"y1", Value::Length},
    AttributeRule{"x2", Value::Length},
    AttributeRule{"y2", Value::Length},
    AttributeRule{"fx", Value::Length},
    AttributeRule{"fy", Value::Length},
    AttributeRule{"stroke-width", Value::Size},
    AttributeRule{"stroke-miterlimit", Value::Number},
    AttributeRule{"opacity", Value::Share},
    AttributeRule{"fill-opacity", Value::Share},
    AttributeRule{"stroke-opacity", Value::Share},
    AttributeRule{"stop-opacity", Value::Share},
    AttributeRule{"offset", Value::Offset},
    AttributeRule{"fill", Value::Paint},
    AttributeRule{"stroke", Value::Paint},
    AttributeRule{"stop-color", Value::Colour},
    AttributeRule{"d", Value::PathData},
    AttributeRule{"points", Value::Points},
    AttributeRule{"transform", Value::Transform},
    AttributeRule{"gradientTransform", Value::Transform},
    AttributeRule{"viewBox", Value::ViewBox},
    AttributeRule{"id", Value::Name},
    AttributeRule{"xmlns", Value::Any},
    AttributeRule{"version", Value::Any},
    AttributeRule{"stroke-linejoin", Value::Choice, " miter round bevel "},
    AttributeRule{"stroke-linecap", Value::Choice, " butt round square "},
    AttributeRule{"fill-rule", Value::Choice, " nonzero evenodd "},
    AttributeRule{"gradientUnits", Value::Choice, " userSpaceOnUse objectBoundingBox "},
    AttributeRule{"spreadMethod", Value::Choice, " pad reflect repeat "},
};

/// Reads the numbers and words of an attribute's value.
class ValueReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit ValueReader(std::string_view text) : _text(text) {}

    bool IsAtEnd() const { return _at == _text.size(); }
    std::string_view Rest() const { return _text.substr(_at); }

    void SkipSpace()
    {
        while (_at < _text.size() && SVG_SPACE.find(_text[_at]) != std::string_view::npos) {
            ++_at;
        }
    }

    /// Space, and at most one comma in it.
    void SkipSeparator()
    {
        SkipSpace();
        if (_at < _text.size() && _text[_at] == ',') {
            ++_at;
            SkipSpace();
        }
    }

    // Moves on only when the character matches, so attempts can be chained with || and a failed
    // one costs nothing.
    bool Take(char c)
    {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    bool Take(std::string_view token)
    {
        if (!Rest().starts_with(token)) {
            return false;
        }
        _at += token.size();
        return true;
    }

    void SkipRest() { _at = _text.size(); }

    /// "-1.5e3", ".5" or "+2", as SVG writes them: "1.5.5" is two numbers.
    std::optional<double> TakeNumber()
    {
        const std::size_t start = _at;
        // The sign is optional, so the result is ignored.
        Take('+') || Take('-');
        const std::size_t digits = SkipDigits();
        const bool hasFraction = Take('.');
        // Digits on either side of the point will do: "5." and ".5" are numbers, while "." or "+"
        // alone is not and puts the cursor back.
        if (digits + (hasFraction ? SkipDigits() : 0) == 0) {
            _at = start;
            return std::nullopt;
        }
        // An e without digits after it is not an exponent. "2em" gives 2 and leaves the cursor on
        // the e, for the caller to judge.
        if (const std::size_t mark = _at; Take('e') || Take('E')) {
            Take('+') || Take('-');
            if (SkipDigits() == 0) {
                _at = mark;
            }
        }
        std::string_view number = _text.substr(start, _at - start);
        // std::from_chars reads a minus but rejects a plus.
        number.remove_prefix(number.starts_with('+') ? 1 : 0);
        double value = 0.0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        return value;
    }

    /// An arc's flag, which needs no separator after it.
    bool TakeFlag() { return Take('0') || Take('1'); }

    // Gives an empty word, without moving, when no name character comes next. Digits may come
    // first here, unlike in a proper name, because the digits of a colour such as #123 are read
    // this way too.
    std::string_view TakeWord()
    {
        const std::size_t start = _at;
        while (_at < _text.size() && IsSvgNameCharacter(_text[_at], false)) {
            ++_at;
        }
        return _text.substr(start, _at - start);
    }

private:
    std::size_t SkipDigits()
    {
        const std::size_t start = _at;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
            ++_at;
        }
        return _at - start;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// Answers what is wrong with a value, or nothing.
class ValueCheck {
public:
    /// The gradients that paints refer to.
    std::vector<std::string> References;

    // Allows space around the value, whatever its kind. The check of the kind stops where it no
    // longer understands: "10pt" as a length reads 10, and the "pt" left over becomes the mistake.
    std::optional<std::string> Check(Value kind, std::string_view text, std::string_view choices)
    {
        ValueReader value(text);
        value.SkipSpace();
        std::optional<std::string> problem = CheckKind(kind, value, choices);
        value.SkipSpace();
        // A problem already found is kept, as the rest is then unread anyway.
        if (!problem && !value.IsAtEnd()) {
            problem = Format("expected nothing more, found {}", QuoteSvg(value.Rest()));
        }
        return problem;
    }

private:
    std::optional<std::string> CheckKind(Value kind, ValueReader& value, std::string_view choices)
    {
        switch (kind) {
        case Value::Number:
            return value.TakeNumber() ? Problem() : Expected("a number", value);
        case Value::Length:
        case Value::Size:
        case Value::Share:
        case Value::Offset:
            return CheckLength(kind, value);
        case Value::Paint:
            return CheckPaint(value);
        case Value::Colour:
            return CheckColour(value);
        case Value::PathData:
            return CheckPath(value);
        case Value::Points:
            return CheckNumbers(value, 2, "pairs of numbers");
        case Value::Transform:
            return CheckTransform(value);
        case Value::ViewBox:
            return CheckViewBox(value);
        case Value::Name:
            return value.TakeWord().empty() ? Expected("a name", value) : Problem();
        case Value::Any:
            // Moves to the end so that Check finds nothing left over.
            value.SkipRest();
            return std::nullopt;
        case Value::Choice: {
            const std::string_view word = value.TakeWord();
            // The spaces make it a match of whole words: "mit" does not pass for "miter".
            if (word.empty() || choices.find(Format(" {} ", word)) == std::string_view::npos) {
                // Drops the closing space of the list; its opening one separates it from "of".
                return Format("expected one of{}", choices.substr(0, choices.size() - 1));
            }
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    // Quotes from the cursor onwards, so what a check has already taken does not appear in the
    // message.
    static Problem Expected(std::string_view what, const ValueReader& value)
    {
        return Format("expected {}, found {}", what, QuoteSvg(value.Rest()));
    }

    static std::optional<std::string> CheckLength(Value kind, ValueReader& value)
    {
        const std::optional<double> number = value.TakeNumber();
        if (!number) {
            return Expected("a number", value);
        }
        if (kind == Value::Size && *number < 0.0) {
            return "expected a size of 0 or more";
        }
        // An opacity is a bare number, an offset may be a percentage, and a length may also be in px.
        if (kind != Value::Share && !value.Take('%') && kind != Value::Offset) {
            // Reached only by a length or size without a %, which the condition has taken in
            // passing. "4%px" therefore fails later, on the "px" left over.
            value.Take("px");
        }
        return std::nullopt;
    }

    std::optional<std::string> CheckPaint(ValueReader& value)
    {
        // Only the form is judged here. The name is noted once the bracket is closed, and is not
        // looked up.
        if (value.Take("url(#")) {
            const std::string_view id = value.TakeWord();
            if (id.empty() || !value.Take(')')) {
                return Expected("url(#NAME)", value);
            }
            References.emplace_back(id);
            return std::nullopt;
        }
        // Matches a beginning, not a whole word: "nonesuch" passes here, and Check then objects to
        // "such".
        if (value.Take("none")) {
            return std::nullopt;
        }
        return CheckColour(value);
    }

    static std::optional<std::string> CheckColour(ValueReader& value)
    {
        if (!value.Take('#')) {
            return Expected("a colour such as #FFC32B", value);
        }
        // Takes the whole word and not just hex digits, so that the message can show all of a
        // wrong colour such as #12GG45.
        const std::string_view digits = value.TakeWord();
        const bool isHex =
            std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        // The length test also turns away a lone #, since all_of holds for an empty word.
        return isHex && (digits.size() == 3 || digits.size() == 6) ? std::nullopt
                                                                   : std::optional(Format("expected a colour such as "
                                                                                          "#FFC32B, found \"#{}\"",
                                                                                          digits));
    }

    /// Numbers in groups of `group`, at least one group.
    static std::optional<std::string> CheckNumbers(ValueReader& value, int group, std::string_view what)
    {
        // Counts numbers, not groups: "0,0 4,0 4" gives 5, and 5 % 2 = 1 is refused for points.
        // Text that is no number ends the loop and is left for Check to report.
        int count = 0;
        for (; value.TakeNumber(); ++count) {
            value.SkipSeparator();
        }
        return count > 0 && count % group == 0 ? Problem() : Expected(what, value);
    }

    static std::optional<std::string> CheckViewBox(ValueReader& value)
    {
        std::array<double, 4> box{};
        for (double& number : box) {
            const std::optional<double> read = value.TakeNumber();
            if (!read) {
                return Expected("four numbers: left, top, width and height", value);
            }
            number = *read;
            value.SkipSeparator();
        }
        // SvgSprite divides this width by the height for its aspect, and treats a size that is not
        // above 0 as invalid.
        return box[2] > 0.0 && box[3] > 0.0 ? std::nullopt
                                            : std::optional<std::string>("expected a width and a height above 0");
    }

    static std::optional<std::string> CheckTransform(ValueReader& value)
    {
        // The number of arguments each takes: at least, at most.
        constexpr std::array<std::tuple<std::string_view, int, int>, 6> FUNCTIONS{{{"matrix", 6, 6},
                                                                                   {"translate", 1, 2},
                                                                                   {"scale", 1, 2},
                                                                                   {"rotate", 1, 3},
                                                                                   {"skewX", 1, 1},
                                                                                   {"skewY", 1, 1}}};
        // The body runs before the test, so an empty value fails for want of a function name
        // instead of passing as an empty list.
        do {
            const std::string_view name = value.TakeWord();
            const auto function =
                std::ranges::find(FUNCTIONS, name, [](const auto& entry) { return std::get<0>(entry); });
            value.SkipSpace();
            // The name is tested first; past this point function refers to an entry and can be
            // dereferenced.
            if (function == FUNCTIONS.end() || !value.Take('(')) {
                return Expected("matrix, translate, scale, rotate, skewX or skewY and its numbers in brackets", value);
            }
            value.SkipSpace();
            int count = 0;
            for (; value.TakeNumber(); ++count) {
                value.SkipSeparator();
            }
            const int least = std::get<1>(*function);
            const int most = std::get<2>(*function);
            // A rotation takes an angle alone or an angle with the two coordinates of its centre,
            // so 2 is refused although it lies between 1 and 3. The bracket is tested last and
            // taken only when the count fits.
            if (count < least || count > most || (name == "rotate" && count == 2) || !value.Take(')')) {
                return Expected(Format("{} to {} numbers in the brackets of {}", least, most, name), value);
            }
            // Functions may follow each other with space, one comma or nothing between them.
            value.SkipSeparator();
        } while (!value.IsAtEnd());
        return std::nullopt;
    }

    static std::optional<std::string> CheckPath(ValueReader& value)
    {
        if (!value.Take('M') && !value.Take('m')) {
            return Expected("path data, which begins with M", value);
        }
        // A leading m is checked as M, since the case of a command does not change how many
        // numbers it takes.
        char command = 'M';
        while (true) {
            // Each turn checks the numbers of the current command and then reads the next letter.
            // That takes at least one character, so the loop ends.
            const std::optional<std::string> problem = CheckArguments(command, value);
            if (problem) {
                return problem;
            }
            value.SkipSpace();
            if (value.IsAtEnd()) {
                return std::nullopt;
            }
            // front() needs a character, which the test for the end has just established.
            command = value.Rest().front();
            if (PATH_COMMANDS.find(command) == std::string_view::npos) {
                return Expected("a path command", value);
            }
            value.Take(command);
        }
    }

    /// The groups of numbers after a command: one at least, and more of the same.
    static std::optional<std::string> CheckArguments(char command, ValueReader& value)
    {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Closing a path takes no numbers. Any that follow are met by CheckPath, which expects a
        // command there.
        if (upper == 'Z') {
            return std::nullopt;
        }
        constexpr std::string_view COMMANDS = "MLHVCSQTA";
        // Matched to COMMANDS by position: C is at index 4 and takes 6 numbers, A is at 8 and
        // takes 7.
        constexpr std::array<int, 9> COUNTS{2, 2, 1, 1, 6, 4, 4, 2, 7};
        const int count = COUNTS[COMMANDS.find(upper)];
        // For "L 1 2 3 4 Z" groups 0 and 1 are read, and group 2 returns at the Z. "L 1 2 3"
        // begins a second group and fails in it, because 2 numbers are needed.
        for (int group = 0;; ++group) {
            value.SkipSpace();
            // What cannot begin a number is the next command's to answer for.
            if (group > 0 && (value.IsAtEnd() ||
                              std::string_view("+-.0123456789").find(value.Rest().front()) == std::string_view::npos)) {
                return std::nullopt;
            }
            for (int i = 0; i < count; ++i) {
                // The fourth and fifth arguments of an arc are single digits that may run
                // together. In "1 1 0 01 5 5" the "01" is two flags, which TakeNumber would read
                // as one number.
                const bool isFlag = upper == 'A' && (i == 3 || i == 4);
                if (!(isFlag ? value.TakeFlag() : value.TakeNumber().has_value())) {
                    return Expected(Format("{} numbers after {}", count, std::string(1, command)), value);
                }
                value.SkipSeparator();
            }
        }
    }
};

} // namespace

// Compares ranges instead of calling std::isalpha, so the answer does not depend on the locale and
// letters beyond ASCII are refused. Digits, - and . count only after the first character.
bool IsSvgNameCharacter(char c, bool isFirst)
{
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    return isLetter || (!isFirst && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

std::string QuoteSvg(std::string_view text)
{
    // Cuts at the first line break or at the limit, whichever comes first. Without a break find
    // gives npos, the largest value, so min picks the limit.
    const std::string_view start = text.substr(0, std::min(text.find('\n'), QUOTED_LENGTH));
    return start.empty() ? "the end" : Format("\"{}\"", start);
}

std::optional<std::string> SvgAttributeCheck::Check(std::string_view attribute, std::string_view value)
{
    const auto rule = std::ranges::find(ATTRIBUTES, attribute, &AttributeRule::Name);
    if (rule == ATTRIBUTES.end()) {
        return "unknown attribute";
    }
    ValueCheck check;
    std::optional<std::string> problem = check.Check(rule->Kind, value, rule->Choices);
    // Replaces the names from an earlier value, so they must be read before the next check.
    _references = std::move(check.References);
    return problem;
}

} // namespace Engine
