#pragma once

#include "engine/host/GameDefinition.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Application.h"

#include <functional>
#include <memory>

namespace Engine {

class AssetLoader;
class CommandLine;

/// What both hosts let their user choose. Whatever is left empty, the host decides.
struct HostOptions {
    std::string DataFolder;
    std::string AssetFolder;
    std::optional<Vector2> Size;

    /// Declares --data-dir, --assets and --size.
    void AddTo(CommandLine& commandLine);
};

inline constexpr Vector2 DEFAULT_WINDOW_SIZE{540, 1170};

/// The part of a window that the game fills: all of it between 9:21 and 3:4. The rest is left to bars.
Vector2 ScreenSizeIn(Vector2 window);

/// What a host adds to the check of the assets once they are loaded, with the GL it is to draw with: makes the context
/// and calls CheckDrawing. A fault of its own, such as no GL at all, it throws.
using DrawingCheck = std::function<void(AssetLoader& loader)>;

/// Makes the application, loads and checks the assets, and only then opens the save store. No scene is up yet.
/// Throws a std::runtime_error whose text is meant for the user: one line for one mistake in the assets, and a line
/// for every mistake when there are more.
std::unique_ptr<Application> LaunchApplication(const GameDefinition& game, ApplicationSettings settings,
                                               const HostOptions& options, Durability durability,
                                               const DrawingCheck& checkDrawing = {});

/// Brings up the scene of build index 0.
void EnterFirstScene();

} // namespace Engine
