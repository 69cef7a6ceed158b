/*
 * Notes the mistakes of one parsed file and, once a reader is done, walks the tree for fields that
 * no AssetNode was made for. The walk relies on Visited, which AssetNode's constructor fills.
 */
#include "engine/assets/AssetDocument.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

void AssetDocument::Report(const std::string& path, std::string_view problem)
{
    if (std::ranges::find(MistakenPaths, path) != MistakenPaths.end()) {
        return;
    }
    MistakenPaths.push_back(path);
    Mistakes->push_back(path.empty() ? Format("{}: {}", File, problem) : Format("{}: {}: {}", File, path, problem));
}

void AssetDocument::ReportUnreadKeys() { ReportUnreadKeys(Root, ""); }

void AssetDocument::ReportUnreadKeys(const Json& value, const std::string& path)
{
    const auto isContainer = [](const Json& json) { return json.AsList() || json.AsFields(); };
    if (const Json::List* items = value.AsList()) {
        for (std::size_t i = 0; i < items->size(); ++i) {
            // Unvisited items are passed over: nothing inside them was read, so every key there
            // would be reported.
            if (isContainer((*items)[i]) && Visited.contains(&(*items)[i])) {
                ReportUnreadKeys((*items)[i], path + '[' + std::to_string(i) + ']');
            }
        }
    }
    if (const Json::Fields* fields = value.AsFields()) {
        for (const auto& [key, field] : *fields) {
            const std::string fieldPath = path.empty() ? key : path + '.' + key;
            if (!Visited.contains(&field)) {
                // In {"A": 1, "A": 2} the field that Find does not answer is the repeated one.
                // Both share a path, so at most one is reported.
                Report(fieldPath, value.Find(key) == &field ? "unknown key" : "repeated key");
            } else if (isContainer(field)) {
                ReportUnreadKeys(field, fieldPath);
            }
        }
    }
}

} // namespace Engine
