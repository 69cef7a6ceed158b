#include "engine/host/Launch.h"

#include "engine/assets/AssetLoader.h"
#include "engine/host/CommandLine.h"
#include "engine/scene/Scenes.h"

#include <SDL_filesystem.h>

#include <filesystem>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

namespace {

constexpr float NARROWEST_ASPECT = 9.0f / 21.0f;
constexpr float WIDEST_ASPECT = 3.0f / 4.0f;
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

/// A software rasteriser takes and frees megabytes in every frame. Left to itself, the allocator may hand them back to
/// the system each time, and fetching them again takes as long as the drawing.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 4 * MEGABYTE);
#endif
}

std::optional<Vector2> ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == text.npos) {
        return std::nullopt;
    }
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < MIN_SIDE || std::max(width, height) > MAX_SIDE) {
        return std::nullopt;
    }
    return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

/// The assets lie beside the executable, or in the checkout some folders above it.
std::string FindAssetFolder()
{
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    std::error_code ignored;
    for (std::filesystem::path folder = base ? base.get() : ""; folder.has_relative_path();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets/data", ignored)) {
            return folder / "assets";
        }
    }
    throw std::runtime_error("Cannot find the assets; name their folder with --assets");
}

/// One line for one mistake, and a line each for more.
std::string Refusal(const std::string& folder, const std::vector<std::string>& mistakes)
{
    if (mistakes.size() == 1) {
        return Format("The assets in {} have a mistake: {}", folder, mistakes.front());
    }
    std::string text = Format("The assets in {} have {} mistakes:", folder, mistakes.size());
    for (const std::string& mistake : mistakes) {
        text += "\n  " + mistake;
    }
    return text;
}

void LoadAssets(const GameDefinition& game, const std::string& folder, const DrawingCheck& checkDrawing)
{
    if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) {
        throw std::runtime_error(Format("There is no asset folder {}", folder));
    }
    AssetLoader loader(folder);
    std::optional<std::string> failure;
    try {
        game.Install(loader);
    } catch (const std::exception& error) {
        // Most likely it follows from a mistake that is already noted, so those must still be told.
        failure = error.what();
    }
    if (checkDrawing && !failure) {
        try {
            checkDrawing(loader);
        } catch (const std::exception&) {
            // A host that cannot draw is told once the assets are right.
            if (loader.Mistakes().empty()) {
                throw;
            }
        }
    }
    std::vector<std::string> mistakes = loader.Mistakes();
    if (failure) {
        mistakes.push_back(*failure);
    }
    if (!mistakes.empty()) {
        throw std::runtime_error(Refusal(folder, mistakes));
    }
}

} // namespace

void HostOptions::AddTo(CommandLine& commandLine)
{
    commandLine.Option("--data-dir", "DIR", "The folder of the saved game", DataFolder);
    commandLine.Option("--assets", "DIR", "The folder of the game's assets", AssetFolder);
    commandLine.Option("--size", "WIDTHxHEIGHT", Format("The window's size, each side {} to {}", MIN_SIDE, MAX_SIDE),
                       [this](const std::string& text) { return (Size = ParseSize(text)).has_value(); });
}

Vector2 ScreenSizeIn(Vector2 window)
{
    return {std::min(window.X, std::ceil(window.Y * WIDEST_ASPECT)),
            std::min(window.Y, std::ceil(window.X / NARROWEST_ASPECT))};
}

std::unique_ptr<Application> LaunchApplication(const GameDefinition& game, ApplicationSettings settings,
                                               const HostOptions& options, Durability durability,
                                               const DrawingCheck& checkDrawing)
{
    KeepFreedMemory();
    settings.Version = game.Version;
    settings.BundleIdentifier = game.BundleIdentifier;
    settings.ScreenSize = ScreenSizeIn(options.Size.value_or(DEFAULT_WINDOW_SIZE));
    auto application = std::make_unique<Application>(std::move(settings));
    LoadAssets(game, options.AssetFolder.empty() ? FindAssetFolder() : options.AssetFolder, checkDrawing);
    SaveStore::Open(options.DataFolder, durability);
    return application;
}

void EnterFirstScene()
{
    Scenes::Load(0);
    Application::Current().ApplySceneChange();
}

} // namespace Engine
