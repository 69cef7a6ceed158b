#include "content/Install.h"
#include "content/SceneIndex.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/commands/Commands.h"
#include "drive/commands/FrameTimes.h"
#include "engine/core/Format.h"
#include "engine/scene/FrameSystem.h"
#include "engine/scene/Scenes.h"

#include <ctime>
#include <iostream>

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

/// Long enough for a scene's opening animations.
constexpr float STAY_SECONDS = 2.0f;

/// Draws every frame where the window would, and prints a line for each scene as it is left.
class SceneTimer final : public FrameSystem {
public:
    /// `sinceStart` has run since the process began, and the first scene has had one frame.
    SceneTimer(HeadlessHost& host, Stopwatch sinceStart)
        : FrameSystem(FrameStage::Draw), _host(host), _watch(sinceStart)
    {
        Run();
    }

    void PrintScene()
    {
        std::cout << Json(Json::Fields{{"scene", Scenes::NameOf(_scene)},
                                       {"shown_at_s", Rounded(_shownAt)},
                                       {"change_ms", Rounded(_change)},
                                       {"p50_ms", Rounded(_frames.Percentile(0.5))},
                                       {"max_ms", Rounded(_frames.Percentile(1.0))},
                                       {"peak_rss_mb", Rounded(PeakMegabytes())}})
                         .Dump()
                  << std::endl;
    }

private:
    void Run() override
    {
        _host.Draw();
        const double milliseconds = _watch.Lap();
        // A window would wait out the rest of a short frame.
        _elapsed += std::max(milliseconds / 1000.0, double{HeadlessHost::FRAME});
        if (_scene == Scenes::ActiveIndex()) {
            _frames.Add(milliseconds);
            return;
        }
        if (_scene != Scenes::NONE) {
            PrintScene();
        }
        _scene = Scenes::ActiveIndex();
        _shownAt = _elapsed;
        _change = milliseconds;
        _frames = {};
    }

    HeadlessHost& _host;
    Stopwatch _watch;
    int _scene = Scenes::NONE;
    double _elapsed = 0.0;
    double _shownAt = 0.0;
    double _change = 0.0;
    FrameTimes _frames;
};

void StayIn(Driver& driver, std::string_view scene)
{
    if (!driver.WaitUntil([&] { return Scenes::ActiveName().starts_with(scene); })) {
        throw StepFailure(Format("the game does not reach {}{}", scene, Screen::Describe()));
    }
    driver.Wait(STAY_SECONDS);
}

int PrintLoadTimes(HeadlessOptions options)
{
    // Loading the program is all computation, so the processor time used so far is how long it took.
    const Stopwatch sinceStart(1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    // The window builds every program before its first frame.
    options.ChecksDrawing = true;
    Driver driver(DefineGame(), options);
    driver.PresetTutorials(true);
    driver.Launch();
    {
        SceneTimer timer(driver.Host(), sinceStart);
        StayIn(driver, "MainMenu");
        // Play would pass the roulette by while only one map is open.
        Scenes::Load(BuildIndex(SceneIndex::Roulette));
        StayIn(driver, "Arena");
        for (const SceneIndex scene : {SceneIndex::MainMenu, SceneIndex::Tutorial}) {
            Scenes::Load(BuildIndex(scene));
            StayIn(driver, EnumName(scene));
        }
        timer.PrintScene();
    }
    return Finish(driver);
}

} // namespace

void AddLoadTimesCommand(CommandLine& program, const HeadlessOptions& options)
{
    program.Command("load-times", "Times the start and every change of scene, with all frames drawn")
        .SetAction([&options] { return PrintLoadTimes(options); });
}

} // namespace Drive
