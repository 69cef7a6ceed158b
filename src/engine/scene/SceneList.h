#pragma once

#include "engine/scene/Scenes.h"

#include <vector>

namespace Engine {

/// The state behind Scenes. Private to this folder.
struct SceneList {
    struct Entry {
        std::string Name;
        std::function<void()> Build;
    };

    static SceneList& Get();

    const Entry& At(int index) const;
    void Request(int index, int framesToWait);
    /// At the end of a frame: makes the requested change when its wait is over.
    void EndFrame();
    void ApplyChange();

    std::vector<Entry> Entries;
    int Active = Scenes::NONE;
    int Requested = Scenes::NONE;
    int FramesToWait = 0;
    Signal<> OnUnloading;
    Signal<> OnLoaded;
};

} // namespace Engine
