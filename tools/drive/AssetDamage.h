#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Drive {

/// One way to break an asset file.
struct AssetDamage {
    std::string What; ///< "deleted", or the place and the value: "Log.TotalCount = 2147483647".
    /// The file's new text. None for a file that is gone, and none with IsFolder for a folder in its place.
    std::optional<std::string> Text;
    bool IsFolder = false;
};

/// Deleted, a folder, empty, cut short, spliced with garbage and not UTF-8; for JSON, also every value in turn made
/// extreme and of another type, which for a list is done to its first entry only.
std::vector<AssetDamage> DamagesOf(const std::string& path, const std::string& text);

} // namespace Drive
