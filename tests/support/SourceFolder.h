#pragma once

#include <string>

namespace Testing {

/// The checkout that this test was built from.
std::string SourceFolder();

inline std::string AssetFolder() { return SourceFolder() + "/assets"; }

} // namespace Testing
