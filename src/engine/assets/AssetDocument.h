#pragma once

#include "engine/core/Json.h"

#include <memory>
#include <unordered_set>

namespace Engine {

/// One parsed asset file, with the record of what has been read from it and what was wrong.
struct AssetDocument {
    std::string File;
    Json Root;
    std::shared_ptr<std::vector<std::string>> Mistakes;
    std::unordered_set<const Json*> Visited;
    std::vector<std::string> MistakenPaths;

    /// Only the first mistake at a place is reported: the rest would merely follow from it.
    void Report(const std::string& path, std::string_view problem);
    void ReportUnreadKeys();

private:
    void ReportUnreadKeys(const Json& value, const std::string& path);
};

} // namespace Engine
