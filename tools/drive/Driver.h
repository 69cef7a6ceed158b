#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Input.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Drive {

/// A step that did not hold.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A game on the headless host, and a player's finger on it. It takes the log for as long as it lives.
class Driver {
public:
    /// How long a wait for something may take, in seconds of the game's real time.
    static constexpr float PATIENCE = 60.0f;

    Driver(Engine::GameDefinition game, Engine::HeadlessOptions options);
    ~Driver();

    /// Every error logged so far. Warnings and the first errors also go to the console.
    std::vector<std::string> Errors;

    Engine::HeadlessHost& Host() { return _host; }
    /// The finger's own chance, which leaves the game's alone.
    Engine::RandomGenerator& Chance() { return _chance; }

    /// Puts a value into the save store ahead of the next launch's first scene.
    void PresetSave(std::string key, Engine::Json value);
    /// Presets both tutorials as completed, or as not completed.
    void PresetTutorials(bool areCompleted);
    /// Starts the game, unless it runs, and plays its first frame.
    void Launch();
    void Quit() { _host.Quit(); }
    /// These two move the wall clock on by `seconds` while the game is away.
    void Relaunch(double seconds);
    void Pause(double seconds);
    /// The focus comes back with the next touch.
    void Unfocus();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames until `holds`; false when that takes longer than `seconds`.
    bool WaitUntil(const std::function<bool()>& holds, float seconds = PATIENCE);
    /// Goes straight to a scene, as no player could, and plays its first frame.
    void EnterScene(int buildIndex);

    // Places are screen pixels.

    /// Queues one pointer event for the next frame.
    void Touch(Engine::PointerEvent::Kind what, Engine::Vector2 place);
    void Tap(Engine::Vector2 place);
    /// Where the last tap came down.
    Engine::Vector2 LastTap() const { return _lastTap; }
    /// Runs frames, for a second at most, until no panel is opening or closing: a player waits for a screen to settle
    /// before tapping what it shows.
    void WaitForStillScreen();
    void Drag(Engine::Vector2 from, Engine::Vector2 to, float seconds);

private:
    void Hear(Engine::LogLevel level, std::string_view message, std::string_view context);

    Engine::LogSink _sink;
    Engine::RandomGenerator _chance;
    Engine::Json::Fields _presets;
    Engine::HeadlessHost _host;
    Engine::Vector2 _lastTap;
};

} // namespace Drive
