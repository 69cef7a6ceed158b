#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// What a host gives the application it starts.
struct ApplicationSettings {
    std::string Version = "0.0.0";
    std::string BundleIdentifier;
    std::uint64_t Seed = 1;
    Vector2 ScreenSize{540, 1170};       ///< Pixels.
    std::function<DateTime()> WallClock; ///< The local date and time.
};

/// One run of the game, from launch to quit. It owns every scene object and every Static; one exists at a time.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits, if that has not happened yet.
    ~Application();

    /// Throws a MissingObjectError when no application runs.
    static Application& Current();

    const std::string& Version() const { return _settings.Version; }
    const std::string& BundleIdentifier() const { return _settings.BundleIdentifier; }
    Vector2 ScreenSize() const { return _settings.ScreenSize; }
    bool IsPaused() const { return _isPaused; }

    int TargetFrameRate = 60;
    /// The culture the game asks for. The engine's number formats are those of "en-US" and follow no system locale.
    std::string Culture;
    /// Fires when the components have heard of a focus loss or a pause, and when a quit has destroyed them: the process
    /// may not run again, so whatever is still unwritten must reach the disk now.
    Signal<> OnSuspending;

    // The host's side.

    /// One frame, `seconds` of real time after the last.
    void RunFrame(float seconds);
    /// Makes a requested scene change now, between frames; how the first scene comes up.
    void ApplySceneChange();
    void SetScreenSize(Vector2 pixels) { _settings.ScreenSize = pixels; }
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    /// Focus loss, then the Quitting hooks, then every object is disabled and destroyed.
    void Quit();

private:
    friend class DateTime;

    void RunPhysicsSteps();

    ApplicationSettings _settings;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _isQuitting = false;
};

} // namespace Engine
