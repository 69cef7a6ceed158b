/*
 * Walks the text once with a single cursor, `_at`, that the reading methods move forward, and
 * stops at the first fault by throwing. ReadElement calls itself for child elements and hands each
 * tag's attributes to ReadAttributes, which unquotes the values and passes them to
 * SvgAttributeCheck. Ids and references to gradients pile up on the way and are matched once the
 * root has closed, because a shape may use a gradient that is defined further down. FindSvgMistake
 * turns the byte offset of the fault into a line number.
 */
#include "engine/render/SvgCheck.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/render/SvgAttributes.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// Bounds the recursion of ReadElement, so deeply nested input ends in a message rather than in an
// exhausted stack.
constexpr int MAX_DEPTH = 32;

// Every element accepted besides the two gradients, which IsGradient tells apart because they have
// rules of their own for children and ids.
constexpr std::array<std::string_view, 11> SHAPES{"svg",     "g",    "defs",     "path",    "rect", "circle",
                                                  "ellipse", "line", "polyline", "polygon", "stop"};

bool IsGradient(std::string_view element) { return element == "linearGradient" || element == "radialGradient"; }

/// A mistake at a byte of the text.
class SvgMistake : public std::runtime_error {
public:
    SvgMistake(std::size_t offset, const std::string& what) : std::runtime_error(what), Offset(offset) {}

    // Counted in bytes from the start of the whole text, a byte order mark included, as LineOf
    // expects.
    std::size_t Offset;
};

/// Reads the XML of one SVG file, element by element, and throws an SvgMistake at the first fault.
class SvgReader {
public:
    explicit SvgReader(std::string_view text) : _text(text) {}

    int LineOf(std::size_t offset) const
    {
        return 1 +
               static_cast<int>(std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }

    void ReadDocument()
    {
        // The UTF-8 byte order mark is optional, so the result is ignored.
        Take("\xEF\xBB\xBF");
        SkipMisc();
        if (Take("<?xml")) {
            Skip("?>", "?> to end the XML declaration");
        }
        SkipMisc();
        // A doctype or a processing instruction also starts with '<', so both are turned away
        // before ReadElement would take them for a tag without a name.
        if (!_text.substr(_at).starts_with('<') || IsAt("<!") || IsAt("<?")) {
            Fail(Format("expected the <svg> element, found {}", QuoteSvg(_text.substr(_at))));
        }
        ReadElement({}, 0);
        SkipMisc();
        if (_at < _text.size()) {
            Fail(Format("expected nothing after </svg>, found {}", QuoteSvg(_text.substr(_at))));
        }
        // Has to wait for the end of the root, when `_gradients` is complete. The offset kept with
        // each id makes the message name the line of the attribute that refers to it.
        for (const auto& [offset, id] : _references) {
            if (!_gradients.contains(id)) {
                throw SvgMistake(offset, Format("expected a gradient with the id \"{}\"", id));
            }
        }
    }

private:
    bool IsAt(std::string_view token) const { return _text.substr(_at).starts_with(token); }

    // Leaves the cursor alone when the token is not there, so callers can try one token after
    // another.
    bool Take(std::string_view token)
    {
        if (!IsAt(token)) {
            return false;
        }
        _at += token.size();
        return true;
    }

    /// Up to and past the token.
    void Skip(std::string_view token, std::string_view what)
    {
        // On failure the cursor has not moved, so an unclosed comment is reported where it opens
        // and not at the end of the text.
        const std::size_t end = _text.find(token, _at);
        if (end == std::string_view::npos) {
            Fail(Format("expected {}", what));
        }
        _at = end + token.size();
    }

    // Answers whether there was any space, which ReadAttributes needs to tell attributes apart.
    bool SkipSpace()
    {
        const std::size_t start = _at;
        while (_at < _text.size() && SVG_SPACE.find(_text[_at]) != std::string_view::npos) {
            ++_at;
        }
        return _at > start;
    }

    /// Space and comments.
    void SkipMisc()
    {
        for (SkipSpace(); Take("<!--"); SkipSpace()) {
            Skip("-->", "--> to end the comment");
        }
    }

    // Empty when no name starts here; the cursor then stays put. The result is a view into the
    // text, not a copy.
    std::string_view TakeName()
    {
        const std::size_t start = _at;
        while (_at < _text.size() && IsSvgNameCharacter(_text[_at], _at == start)) {
            ++_at;
        }
        return _text.substr(start, _at - start);
    }

    // Blames the place of the cursor, so callers that find a fault late set `_at` back first.
    [[noreturn]] void Fail(const std::string& what) const { throw SvgMistake(_at, what); }

    // Starts at the '<' of a tag and returns with the cursor just past the element's end, be it
    // "/>" or the closing tag.
    void ReadElement(std::string_view parent, int depth)
    {
        const std::size_t start = _at;
        Take("<");
        const std::string_view name = TakeName();
        if (depth == 0 && name != "svg") {
            Fail(Format("expected the <svg> element, found {}", QuoteSvg(_text.substr(start))));
        }
        const bool isKnown = IsGradient(name) || std::ranges::find(SHAPES, name) != SHAPES.end();
        if (!isKnown) {
            _at = start;
            Fail(Format("expected a shape, a path, a group or a gradient, found {}", QuoteSvg(_text.substr(start))));
        }
        // Refuses both mismatches at once: a <stop> in a <g> gives true != false, a <rect> in a
        // gradient false != true. A <stop> in a gradient gives true on both sides and passes.
        if ((name == "stop") != IsGradient(parent)) {
            _at = start;
            Fail(IsGradient(parent) ? Format("expected only <stop> in <{}>", parent)
                                    : "expected <stop> only in a gradient");
        }
        const bool isOpen = ReadAttributes(name);
        if (!isOpen) {
            return;
        }
        // Checked after the return for "/>", so an empty element may still sit at depth 32, while
        // one with content there fails.
        if (depth >= MAX_DEPTH) {
            Fail("expected fewer elements within each other");
        }
        while (true) {
            const std::size_t textStart = _at;
            // Without another '<' the rest of the text counts as content, so stray words at the
            // end are reported before the missing closing tag.
            const std::size_t next = std::min(_text.find('<', _at), _text.size());
            _at = next;
            const std::string_view between = _text.substr(textStart, next - textStart);
            if (between.find_first_not_of(SVG_SPACE) != std::string_view::npos) {
                // Moves past the leading space, so that the line reported is the one with the text
                // on it, not the blank ones above.
                _at = textStart + between.find_first_not_of(SVG_SPACE);
                Fail(Format("expected only elements in <{}>, found text {}", name, QuoteSvg(_text.substr(_at))));
            }
            if (_at == _text.size()) {
                Fail(Format("expected </{}> to close the <{}> of line {}", name, name, LineOf(start)));
            }
            // Comments must be tried before the "<!" test below, which would match them too.
            if (Take("<!--")) {
                Skip("-->", "--> to end the comment");
            } else if (Take("</")) {
                // The whole name is taken before comparing, so "</gx>" does not close a <g>. Space
                // may follow the name.
                const bool isNamed = TakeName() == name;
                SkipSpace();
                if (!isNamed || !Take(">")) {
                    Fail(Format("expected </{}> to close the <{}> of line {}", name, name, LineOf(start)));
                }
                return;
            } else if (IsAt("<!") || IsAt("<?")) {
                Fail(Format("expected an element in <{}>, found {}", name, QuoteSvg(_text.substr(_at))));
            } else {
                ReadElement(name, depth + 1);
            }
        }
    }

    /// Answers whether the element has content, rather than ending in "/>".
    bool ReadAttributes(std::string_view element)
    {
        // Holds views into the text. It serves to catch repeats and, at the end of an <svg> tag,
        // to look for the viewBox.
        std::set<std::string_view> seen;
        while (true) {
            // Remembered because space is required before an attribute but not before the tag's
            // end: x="1"y="2" fails, x="1"/> does not.
            const bool isSpaced = SkipSpace();
            const bool isEmpty = Take("/>");
            if (isEmpty || Take(">")) {
                if (element == "svg" && !seen.contains("viewBox")) {
                    Fail("expected an <svg> with a viewBox");
                }
                return !isEmpty;
            }
            const std::size_t start = _at;
            const std::string_view attribute = TakeName();
            if (!isSpaced || attribute.empty()) {
                Fail(Format("expected an attribute or the end of <{}>, found {}", element,
                            QuoteSvg(_text.substr(start))));
            }
            // The insertion fails for a name that is already there; the cursor then goes back so
            // the repeated name is what gets blamed.
            if (!seen.insert(attribute).second) {
                _at = start;
                Fail(Format("<{}> {}: repeated", element, attribute));
            }
            SkipSpace();
            if (!Take("=")) {
                Fail(Format("<{}> {}: expected =", element, attribute));
            }
            SkipSpace();
            const std::string value = TakeQuoted(element, attribute);
            CheckAttribute(element, attribute, value, start);
        }
    }

    std::string TakeQuoted(std::string_view element, std::string_view attribute)
    {
        // At the end of the text the quote becomes '\0', which leads to the same message as a
        // missing quote.
        const char quote = _at < _text.size() ? _text[_at] : '\0';
        const std::size_t end = quote == '"' || quote == '\'' ? _text.find(quote, _at + 1) : std::string_view::npos;
        const std::string_view raw = end == std::string_view::npos ? "" : _text.substr(_at + 1, end - _at - 1);
        // XML forbids a bare '<' in a value. The test also catches a forgotten closing quote whose
        // search ran on to a quote in a later tag.
        if (end == std::string_view::npos || raw.find('<') != std::string_view::npos) {
            Fail(Format("<{}> {}: expected a value in quotes", element, attribute));
        }
        std::string value;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                value += raw[i];
                continue;
            }
            // The five entities that XML predefines. Others, numeric ones such as &#65; included,
            // are faults.
            constexpr std::array<std::pair<std::string_view, char>, 5> ENTITIES{
                {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
            const auto entity =
                std::ranges::find_if(ENTITIES, [&](const auto& pair) { return raw.substr(i).starts_with(pair.first); });
            if (entity == ENTITIES.end()) {
                Fail(Format("<{}> {}: expected &amp;, &lt;, &gt;, &quot; or &apos;", element, attribute));
            }
            value += entity->second;
            // One less than the entity's length, since the loop adds the last step: at "&lt;" i
            // grows by 3 here and by 1 there.
            i += entity->first.size() - 1;
        }
        _at = end + 1;
        return value;
    }

    // Throws with `start` instead of calling Fail, as the cursor is already past the value, which
    // may span several lines.
    void CheckAttribute(std::string_view element, std::string_view attribute, const std::string& value,
                        std::size_t start)
    {
        if (const std::optional<std::string> problem = _attributes.Check(attribute, value)) {
            throw SvgMistake(start, Format("<{}> {}: {}", element, attribute, *problem));
        }
        // The list belongs to the last value checked, so it must be copied before the next call of
        // Check.
        for (const std::string& id : _attributes.References()) {
            _references.emplace_back(start, id);
        }
        if (attribute != "id") {
            return;
        }
        // Ids share one set across all elements, but just those of gradients enter `_gradients`: a
        // fill that refers to the id of a <rect> is therefore a mistake.
        if (!_ids.insert(value).second) {
            throw SvgMistake(start, Format("<{}> id: expected a name of its own, found \"{}\" again", element, value));
        }
        if (IsGradient(element)) {
            _gradients.insert(value);
        }
    }

    // Not owned: the text must outlive the reader.
    std::string_view _text;
    std::size_t _at = 0;
    SvgAttributeCheck _attributes;
    std::set<std::string, std::less<>> _ids;
    std::set<std::string, std::less<>> _gradients;
    std::vector<std::pair<std::size_t, std::string>> _references;
};

} // namespace

std::optional<std::string> FindSvgMistake(std::string_view text)
{
    if (const std::optional<int> line = FindNonTextLine(text)) {
        return Format("line {}: expected UTF-8 text", *line);
    }
    // Stands outside the try block because the handler still needs it to work out the line.
    SvgReader reader(text);
    try {
        reader.ReadDocument();
    } catch (const SvgMistake& mistake) {
        return Format("line {}: {}", reader.LineOf(std::min(mistake.Offset, text.size())), mistake.what());
    }
    return std::nullopt;
}

} // namespace Engine
