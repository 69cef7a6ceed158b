#include "engine/host/WindowHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/host/CommandLine.h"
#include "engine/host/DrawingCheck.h"
#include "engine/host/Launch.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameSystem.h"
#include "engine/scene/Input.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace Engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds PAUSED_POLL{50};

/// The process's rather than the application's, since a signal handler sets it.
std::atomic<bool> isQuitRequested = false;

void QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { isQuitRequested = true; });
    }
}

DateTime ReadSystemClock()
{
    constexpr int NANOSECONDS_PER_TICK = 100;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const DateTime second(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          std::min(local.tm_sec, 59));
    return (second + TimeSpan{now.tv_nsec / NANOSECONDS_PER_TICK}).WithOffset(static_cast<int>(local.tm_gmtoff / 60));
}

std::string DefaultDataFolder(const GameDefinition& game)
{
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '\0') {
        // An empty one means the default, but SDL would take it for the root.
        unsetenv("XDG_DATA_HOME");
    }
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(game.Organization.c_str(), game.Title.c_str()),
                                                      SDL_free);
    if (!path) {
        throw std::runtime_error(
            Format("There is no folder to save in ({}); name one with --data-dir", SDL_GetError()));
    }
    return path.get();
}

/// Holds the frame-rate target, whatever the display's own rate is.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last.
    float WaitForFrame(int targetRate)
    {
        if (targetRate > 0) {
            const auto period = SteadyClock::duration(std::chrono::seconds(1)) / targetRate;
            // A late frame is made up for, but never more than one.
            _due = std::max(_due + period, SteadyClock::now() - period);
            std::this_thread::sleep_until(_due);
        }
        const SteadyClock::time_point now = SteadyClock::now();
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    SteadyClock::time_point _last = SteadyClock::now();
    SteadyClock::time_point _due = _last;
};

/// Draws into the window at its place in the frame.
class WindowPainter final : public FrameSystem {
public:
    explicit WindowPainter(const Window& window) : FrameSystem(FrameStage::Draw), _window(window) {}

private:
    void Run() override { Graphics::DrawFrame(_window.ScreenOrigin()); }

    const Window& _window;
};

/// One run of the game in a window.
class WindowHost {
public:
    WindowHost(const GameDefinition& game, const HostOptions& options)
    {
        // The window is shown last, so that a launch that fails never flashes one. Its GL checks the shaders.
        _application = LaunchApplication(game, {.Seed = std::random_device()(), .WallClock = ReadSystemClock}, options,
                                         Durability::Synced, [&](AssetLoader& loader) {
                                             _window.emplace(game.Title, options.Size);
                                             CheckDrawing(loader);
                                         });
        _window->Show();
        _application->SetScreenSize(_window->ScreenSize());
        Audio::OpenSpeakers();
    }

    /// Answers whether everything was saved in the end.
    bool Play()
    {
        const WindowPainter painter(*_window);
        EnterFirstScene();
        FramePacer pacer;
        while (!isQuitRequested) {
            const float seconds = pacer.WaitForFrame(_application->TargetFrameRate);
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                Handle(event);
            }
            if (_application->IsPaused()) {
                std::this_thread::sleep_for(PAUSED_POLL);
                continue;
            }
            _application->SetScreenSize(_window->ScreenSize());
            _application->RunFrame(seconds);
            _window->Present();
        }
        _application->Quit();
        return SaveStore::Flush();
    }

private:
    /// The first finger on a touch screen arrives as the mouse.
    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            isQuitRequested = true;
            break;
        case SDL_MOUSEMOTION:
            Input::Push({PointerEvent::Kind::Move, _window->ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                             _window->ToScreen(event.button.x, event.button.y)});
            }
            break;
        case SDL_WINDOWEVENT:
            Handle(event.window);
            break;
        }
    }

    void Handle(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _application->SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _application->SetFocus(false);
            _application->SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _application->SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _application->SetPaused(false);
            _application->SetFocus(true);
            break;
        }
    }

    // In this order, because the application's GL objects need the context to die in.
    std::optional<Window> _window;
    std::unique_ptr<Application> _application;
};

} // namespace

int RunInWindow(const GameDefinition& game, int argumentCount, const char* const* arguments)
{
    const std::string program =
        argumentCount > 0 ? std::filesystem::path(arguments[0]).filename().string() : game.Title;
    CommandLine commandLine(program, game.Version, game.Title);
    HostOptions options;
    options.AddTo(commandLine);
    commandLine.SetAction([&] {
        QuitOnSignals();
        if (options.DataFolder.empty()) {
            options.DataFolder = DefaultDataFolder(game);
        }
        return WindowHost(game, options).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    return commandLine.Run(argumentCount, arguments);
}

} // namespace Engine
