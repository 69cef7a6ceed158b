#pragma once

#include <string>
#include <vector>

namespace Drive {

/// What a saved file could turn into: empty, cut short, of another type, and extreme in each of its fields in turn.
std::vector<std::string> DamagedForms(const std::string& text);

} // namespace Drive
