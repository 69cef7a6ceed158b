#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The first thing that keeps SVG text from being a picture that is drawn as it is meant: "line 3: <path> d: expected
/// a number, found "x""; nothing for a good picture. The rasteriser itself skips what it cannot read, so a file cut
/// short or spliced with garbage would lose shapes without a word. Only what is drawn is accepted: shapes, paths,
/// groups and gradients, with their geometry, paint, stroke and opacity.
std::optional<std::string> FindSvgMistake(std::string_view text);

} // namespace Engine
