#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <string>

/// The scenes, by build index. One is loaded at a time; a change happens at the end of the frame, and the old scene is
/// wholly disabled and destroyed before the new one is built.
namespace Engine::Scenes {

inline constexpr int NONE = -1;

/// Appends a scene and returns its build index. What `build` creates wakes together when it has returned.
int Register(std::string name, std::function<void()> build);
int Count();
/// Throws std::out_of_range for an unknown index.
const std::string& NameOf(int index);
/// NONE before the first load.
int ActiveIndex();
/// Empty before the first load.
std::string ActiveName();

/// Changes scene at the end of this frame; the last request wins. Throws std::out_of_range for an unknown index.
void Load(int index);
/// Lets the present scene run one more whole frame first.
void LoadInBackground(int index);
bool IsLoading();

/// Fires before the old scene is disabled.
Signal<>& OnUnloading();
/// Fires after the new scene's objects are created and enabled, before they start.
Signal<>& OnLoaded();

} // namespace Engine::Scenes
