#pragma once

#include <functional>
#include <string>

namespace Engine {

class AssetLoader;

/// All that a host needs to know of the game it runs.
struct GameDefinition {
    std::string Title;
    std::string Organization; ///< With the title, it names the default data folder.
    std::string Version;
    std::string BundleIdentifier;
    /// Loads every asset and registers the scenes, at every launch. The save store is not open yet.
    std::function<void(AssetLoader&)> Install;
};

} // namespace Engine
