#pragma once

#include "content/SceneIndex.h"
#include "drive/Driver.h"

namespace Drive {

/// The game, launched on a copy of the data folder and taken straight to an arena.
class ArenaSession {
public:
    /// Without a `chapter` (from 1) it is the saved one.
    ArenaSession(const Engine::HeadlessOptions& options, Content::SceneIndex arena, std::optional<int> chapter = {});

    Driver& Game() { return _driver; }

private:
    Engine::TemporaryFolder _dataCopy;
    Driver _driver;
};

} // namespace Drive
