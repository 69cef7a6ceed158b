/*
 * Plays a game on the headless host one frame at a time, so time passes for it only through steps
 * and moves of the host's clock. Gestures are queued as pointer events and each is followed by at
 * least one step, in which the game hears it. Launching has a fixed order: host, preset saves,
 * first scene, first frame. Meanwhile the log sink hands every message to Hear, which keeps the
 * errors.
 */
#include "drive/Driver.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/TransitionGuard.h"

using namespace Engine;

namespace Drive {

namespace {

/// An error that repeats every frame must not drown the first.
constexpr std::size_t MAX_PRINTED_ERRORS = 20;
constexpr int TAP_FRAMES = 3;
/// After a release: one frame to hear it, one for what it set off to start.
constexpr int SETTLE_FRAMES = 2;
/// Seconds that a tap waits for panels to settle, well past any panel's own settling; after it the tap goes in all
/// the same, and a panel that never settles then takes it.
constexpr float SETTLING_PATIENCE = 1.0f;

// Rounds to whole frames, so a time well under half a frame gives none.
int FramesIn(float seconds) { return RoundToInt(seconds / HeadlessHost::FRAME); }

} // namespace

// Members are built in the order of their declaration: the sink comes before the host and outlives
// it, so it also hears the host start and end. The seed is read before the options are moved away,
// and is inverted so that the finger does not draw from the same seed as the options carry.
Driver::Driver(GameDefinition game, HeadlessOptions options)
    : _sink(std::bind_front(&Driver::Hear, this)), _chance(~options.Seed), _host(std::move(game), std::move(options))
{
}

Driver::~Driver() = default;

void Driver::PresetSave(std::string key, Json value) { _presets.emplace_back(std::move(key), std::move(value)); }

void Driver::PresetTutorials(bool areCompleted)
{
    for (const char* key : {"TutorialBasicCompleted", "TutorialUICompleted"}) {
        PresetSave(key, areCompleted);
    }
}

void Driver::Launch()
{
    if (_host.IsRunning()) {
        return;
    }
    _host.Launch();
    // Written before the first scene, so that its objects find them when they start. The exchange
    // empties the list, so a relaunch does not put the presets over what the game has saved since.
    for (const auto& [key, value] : std::exchange(_presets, {})) {
        SaveStore::Save(key, value);
    }
    EnterFirstScene();
    Step();
}

void Driver::Relaunch(double seconds)
{
    Quit();
    _host.Clock = _host.Clock.AddSeconds(seconds);
    Launch();
}

void Driver::Pause(double seconds)
{
    Application& application = Application::Current();
    application.SetFocus(false);
    application.SetPaused(true);
    _host.Clock = _host.Clock.AddSeconds(seconds);
    application.SetPaused(false);
    application.SetFocus(true);
    Step();
}

void Driver::Unfocus()
{
    Application::Current().SetFocus(false);
    Step();
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        _host.Step();
    }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& holds, float seconds)
{
    // Asks before the first frame, so a condition that already holds costs none. A limit of 3
    // frames asks up to 4 times.
    for (int framesLeft = FramesIn(seconds); !holds(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::EnterScene(int buildIndex)
{
    Scenes::Load(buildIndex);
    // Applies the change at once, so that the step below is already a frame of the new scene.
    Application::Current().ApplySceneChange();
    Step();
}

void Driver::Touch(PointerEvent::Kind what, Vector2 place)
{
    Application::Current().SetFocus(true);
    Input::Push({what, place});
}

void Driver::Tap(Vector2 place)
{
    _lastTap = place;
    // A drag that stays in place: 1 frame down, 3 frames of moves and 2 to settle, 6 in all.
    Drag(place, place, TAP_FRAMES * HeadlessHost::FRAME);
}

void Driver::WaitForStillScreen()
{
    WaitUntil([] { return !TransitionGuard::IsAnySettling(); }, SETTLING_PATIENCE);
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds)
{
    Touch(PointerEvent::Kind::Down, from);
    Step();
    // At least one move, so that the last one always lands on `to` and the division has no zero
    // below it. With 4 frames the moves lie at 1/4, 1/2, 3/4 and 1 of the way.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Touch(PointerEvent::Kind::Up, to);
    Step(SETTLE_FRAMES);
}

void Driver::Hear(LogLevel level, std::string_view message, std::string_view context)
{
    if (level == LogLevel::Error) {
        Errors.emplace_back(message);
    }
    // This error is already in the list, so the 20th still prints and the 21st is only kept.
    if (level == LogLevel::Warning || (level == LogLevel::Error && Errors.size() <= MAX_PRINTED_ERRORS)) {
        LogSink::WriteToConsole(level, message, context);
    }
}

} // namespace Drive
