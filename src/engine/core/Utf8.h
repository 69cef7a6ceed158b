#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The line, from 1, of the first byte that keeps a file from being UTF-8 text: a broken or overlong sequence, a
/// surrogate, or a NUL. Nothing for good text.
std::optional<int> FindNonTextLine(std::string_view text);

} // namespace Engine
