#pragma once

#include "engine/host/Launch.h"
#include "engine/save/Files.h"

namespace Engine {

/// How a headless run starts. Without a data folder it gets a temporary one.
struct HeadlessOptions : HostOptions {
    std::uint64_t Seed = 1;
    DateTime Clock{2026, 3, 5, 10, 0, 0};
    /// Whether a launch also builds every GL program, on an offscreen context, as the window's launch does.
    bool ChecksDrawing = false;

    /// Declares --seed and --clock as well.
    void AddTo(CommandLine& commandLine);
};

/// Runs a game without window, sound or real time: the same options and input always give the same run. A GL context
/// is made only once something is to be drawn.
class HeadlessHost {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    HeadlessHost(GameDefinition game, HeadlessOptions options);
    HeadlessHost(const HeadlessHost&) = delete;

    /// The wall clock. It moves on with the frames, and may be set.
    DateTime Clock;

    const HeadlessOptions& Options() const { return _options; }
    bool IsRunning() const { return _application != nullptr; }
    /// As LaunchApplication; EnterFirstScene is the caller's. Every launch takes the next seed.
    void Launch();
    void Quit() { _application.reset(); }
    void Step();
    /// Draws the present state and throws the picture away: for measuring.
    void Draw();
    void SaveScreenshot(const std::string& path);

private:
    GameDefinition _game;
    HeadlessOptions _options;
    std::uint64_t _nextSeed;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<Application> _application;
};

} // namespace Engine
