#pragma once

#include "engine/host/GameDefinition.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Application.h"

#include <memory>

namespace Engine {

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

/// Makes the application, loads and checks the assets, and only then opens the save store. No scene is up yet.
/// Throws a std::runtime_error whose text is meant for the user, with a line for every mistake in the assets.
std::unique_ptr<Application> LaunchApplication(const GameDefinition& game, ApplicationSettings settings,
                                               const HostOptions& options, Durability durability);

/// Brings up the scene of build index 0.
void EnterFirstScene();

} // namespace Engine
