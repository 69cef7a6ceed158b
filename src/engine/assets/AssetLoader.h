#pragma once

#include "engine/assets/AssetNode.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Reads the files of an asset folder and gathers every mistake in them. Paths are relative to that folder.
class AssetLoader {
public:
    using Reader = std::function<void(const AssetNode& root)>;
    /// `name` is the file's name without its folders and its extension.
    using NamedReader = std::function<void(const std::string& name, const AssetNode& root)>;

    explicit AssetLoader(std::string folder);

    const std::string& Folder() const { return _folder; }

    /// Hands a JSON file to `read`, then notes the keys it left unread.
    void ReadFile(const std::string& path, const Reader& read);
    /// The same for every .json file in and below a folder, sorted by path.
    void ReadFolder(const std::string& path, const NamedReader& read);
    /// The same for JSON given as text; `path` only names it in mistakes.
    void ReadJson(const std::string& path, std::string_view text, const Reader& read);
    /// A whole file; nothing, and a mistake, when it cannot be read.
    std::optional<std::string> ReadText(const std::string& path);
    /// The paths of the files with that extension (".svg") in and below a folder, sorted; none when it is missing.
    std::vector<std::string> ListFiles(const std::string& path, std::string_view extension) const;
    static std::string NameOf(const std::string& path);

    /// Notes a mistake that has no place inside a JSON file.
    void Report(const std::string& path, std::string_view problem);
    /// One line each: "data/store.json: Crates[1].Price: expected a whole number, found "ten"".
    const std::vector<std::string>& Mistakes() const { return *_mistakes; }

private:
    std::string _folder;
    std::shared_ptr<std::vector<std::string>> _mistakes;
};

} // namespace Engine
