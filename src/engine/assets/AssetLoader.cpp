/*
 * Finds files under one folder, parses them and hands each root to a reader. ReadFolder goes
 * through ReadFile, which uses ReadText and then ReadJson. The list of mistakes is shared with
 * each AssetDocument, so those inside a file and those about a whole file end up together.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/AssetDocument.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace Fs = std::filesystem;

AssetLoader::AssetLoader(std::string folder)
    : _folder(std::move(folder)), _mistakes(std::make_shared<std::vector<std::string>>())
{
}

void AssetLoader::ReadFile(const std::string& path, const Reader& read)
{
    if (const std::optional<std::string> text = ReadText(path)) {
        ReadJson(path, *text, read);
    }
}

void AssetLoader::ReadFolder(const std::string& path, const NamedReader& read)
{
    for (const std::string& file : ListFiles(path, ".json")) {
        ReadFile(file, [&](const AssetNode& root) { read(NameOf(file), root); });
    }
}

void AssetLoader::ReadJson(const std::string& path, std::string_view text, const Reader& read)
{
    std::string syntaxError;
    std::optional<Json> root = Json::Parse(text, &syntaxError);
    if (!root) {
        Report(path, syntaxError);
        return;
    }
    // Nodes and Visited hold addresses inside Root, so the tree is moved in before the first node
    // is made and must stay put afterwards.
    const auto document = std::make_shared<AssetDocument>(path, std::move(*root), _mistakes);
    try {
        read(AssetNode(document, &document->Root, ""));
        // Skipped when `read` throws, since keys it had not reached yet would pass for unknown
        // ones.
        document->ReportUnreadKeys();
    } catch (const std::exception& error) {
        // Most likely an asset that an earlier mistake kept from loading.
        Report(path, error.what());
    }
}

std::optional<std::string> AssetLoader::ReadText(const std::string& path)
{
    const Fs::path place = Fs::path(_folder) / path;
    const std::ifstream file(place, std::ios::binary);
    // A folder opens too, and reads as nothing.
    if (std::error_code ignored; !file || !Fs::is_regular_file(place, ignored)) {
        Report(path, "expected a readable file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> AssetLoader::ListFiles(const std::string& path, std::string_view extension) const
{
    const Fs::path folder = Fs::path(_folder) / path;
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : Fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().extension() == extension) {
            // The result starts with `path` again, as in "sounds/clips/ui/Tick.json", so it can go
            // straight to ReadFile.
            files.push_back((path / entry.path().lexically_relative(folder)).generic_string());
        }
    }
    // Directory order is unspecified; sorting keeps the order of assets and mistakes the same on
    // every run.
    std::ranges::sort(files);
    return files;
}

std::string AssetLoader::NameOf(const std::string& path) { return Fs::path(path).stem().string(); }

void AssetLoader::Report(const std::string& path, std::string_view problem)
{
    _mistakes->push_back(Format("{}: {}", path, problem));
}

} // namespace Engine
