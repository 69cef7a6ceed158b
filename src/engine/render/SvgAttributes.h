#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What XML takes for space.
inline constexpr std::string_view SVG_SPACE = " \t\r\n";

/// Whether a character may stand in an XML name, at its start or later.
bool IsSvgNameCharacter(char c, bool isFirst);
/// The start of what follows a place in a picture, for a mistake to quote: "\"x@#\"", or "the end".
std::string QuoteSvg(std::string_view text);

/// The rules for the attributes of a picture that are drawn: their names and the grammar of their values.
class SvgAttributeCheck {
public:
    /// What is wrong with the attribute: "unknown attribute" for one that is not drawn, or what its value lacks.
    std::optional<std::string> Check(std::string_view attribute, std::string_view value);
    /// The ids of the gradients that the last value checked paints with.
    const std::vector<std::string>& References() const { return _references; }

private:
    std::vector<std::string> _references;
};

} // namespace Engine
