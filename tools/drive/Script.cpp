/*
 * Runs a script against the driver, one verb per line. RunScript reads the lines, Run looks up the
 * verb in a table and starts the game if the verb needs it, and the verb takes its own arguments
 * from the rest of the line. Arguments are consumed as they are read, so the order of reading is
 * the grammar. A step fails by throwing, and the first failure ends the script with the line's
 * number and text.
 */
#include "drive/Script.h"

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Screen.h"
#include "drive/ScriptLine.h"
#include "drive/WayHome.h"
#include "drive/autoplay/Autoplay.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"

#include <chrono>
#include <csignal>
#include <istream>
#include <ostream>
#include <thread>

using namespace Engine;

namespace Drive {

namespace {

/// What a verb works with.
struct Step {
    // All three are borrowed for the length of one line.
    Driver& Game;
    ScriptLine& Line;
    std::ostream& Output;
};

/// The first word of a line, and what it does.
struct Verb {
    std::string_view Name;
    void (*Run)(const Step&);
    // False for verbs that must come before the launch; for the others Run launches the game
    // first.
    bool NeedsRunningGame = true;
};

void Check(bool holds, std::string_view failure)
{
    if (!holds) {
        throw StepFailure(std::string(failure) + Screen::Describe());
    }
}

void Await(const Step& step, const std::function<bool()>& holds)
{
    // Checked once more by Check, so a timeout ends with what the screen shows.
    Check(step.Game.WaitUntil(holds), Format("still waiting after {} s", Driver::PATIENCE));
}

void WaitForScene(const Step& step)
{
    const std::string name = step.Line.Word("NAME");
    // The start of the name is enough: "Level" also accepts "Level 2". Entering a scene, by
    // contrast, takes the full name.
    Await(step, [&] { return Scenes::ActiveName().starts_with(name); });
    // A scene that has only just come up has not started yet.
    step.Game.Step();
}

void EnterScene(const Step& step)
{
    const std::string name = step.Line.Word("NAME");
    for (int index = 0; index < Scenes::Count(); ++index) {
        if (Scenes::NameOf(index) == name) {
            return step.Game.EnterScene(index);
        }
    }
    throw StepFailure("there is no such scene");
}

void WaitForText(const Step& step)
{
    const std::string text = step.Line.Rest("TEXT");
    Await(step, [&] { return Screen::Shows(text); });
}

void TapNamed(const Step& step)
{
    // Must come before the search: a button located while its panel still moves would be tapped
    // where it no longer is.
    step.Game.WaitForStillScreen();
    step.Game.Tap(Screen::Locate(step.Line.Rest("WHAT")));
}

void Drag(const Step& step)
{
    // Braces evaluate from left to right, so the words are read as X0, Y0, X1, Y1; the seconds
    // follow in the call below.
    const Vector2 from{step.Line.Number("X0"), step.Line.Number("Y0")};
    const Vector2 to{step.Line.Number("X1"), step.Line.Number("Y1")};
    step.Game.Drag(Screen::FromViewport(from), Screen::FromViewport(to), step.Line.Seconds());
}

void Print(const Step& step, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        step.Output << line << '\n';
    }
    // Flushed at once, since a later kill would lose whatever is still buffered.
    step.Output.flush();
}

void SetSave(const Step& step)
{
    // Presets are written during a launch only, so one set now would not reach the running game.
    if (step.Game.Host().IsRunning()) {
        throw StepFailure("the game is running already; set saves at the top of the script");
    }
    // Taken in a statement of its own: as two arguments of one call, the JSON might be read before
    // the key.
    std::string key = step.Line.Word("KEY");
    step.Game.PresetSave(std::move(key), step.Line.RestAsJson());
}

void ExpectSave(const Step& step)
{
    const std::string key = step.Line.Word("KEY");
    const Json expected = step.Line.RestAsJson();
    // A record that is missing counts as null, so expecting null holds when nothing is saved.
    const Json saved =
        SaveStore::LoadRecord(key, [](const Json& value) { return std::optional(value); }).value_or(Json());
    if (saved != expected) {
        throw StepFailure(saved.IsNull() ? "nothing is saved under that key" : "the saved value is " + saved.Dump());
    }
}

/// Dies as a crash or a flat battery would, a second of real time after the last frame: whatever the game had not put
/// on the disk by then is lost.
[[noreturn]] void Kill()
{
    constexpr auto GRACE = std::chrono::seconds(1);
    std::this_thread::sleep_for(GRACE);
    std::raise(SIGKILL);
    // raise is not declared as never returning, so this keeps the promise of [[noreturn]].
    std::abort();
}

// The lambdas capture nothing, so they convert to plain function pointers. The three taps differ
// in care: "tap" waits for the panels and checks that the target is reachable, "tap-now" does
// neither, and "tap-again" repeats the last place without looking for anything.
constexpr Verb VERBS[] = {
    {"wait", [](const Step& step) { step.Game.Wait(step.Line.Seconds()); }},
    {"wait-scene", WaitForScene},
    {"enter-scene", EnterScene},
    {"wait-text", WaitForText},
    {"tap", TapNamed},
    {"tap-again", [](const Step& step) { step.Game.Tap(step.Game.LastTap()); }},
    {"tap-now", [](const Step& step) { step.Game.Tap(Screen::Place(step.Line.Rest("NAME"))); }},
    {"drag", Drag},
    {"expect", [](const Step& step) { Check(Screen::Shows(step.Line.Rest("TEXT")), "no visible text has that"); }},
    {"expect-not", [](const Step& step) { Check(!Screen::Shows(step.Line.Rest("TEXT")), "a visible text has that"); }},
    {"expect-save", ExpectSave},
    {"set-save", SetSave, false},
    {"texts", [](const Step& step) { Print(step, Screen::Texts()); }},
    {"buttons", [](const Step& step) { Print(step, Screen::Buttons()); }},
    {"screenshot", [](const Step& step) { step.Game.Host().SaveScreenshot(step.Line.Rest("FILE.png")); }},
    {"autoplay", [](const Step& step) { Autoplay(step.Game); }},
    {"autoplay-until", [](const Step& step) { AutoplayUntil(step.Game, step.Line.Rest("TEXT")); }},
    {"autoplay-for", [](const Step& step) { AutoplayFor(step.Game, step.Line.Seconds()); }},
    {"autoplay-to-fight", [](const Step& step) { AutoplayToFight(step.Game); }},
    {"monkey", [](const Step& step) { PlayMonkey(step.Game, step.Line.Seconds()); }},
    {"go-home", [](const Step& step) { FindWayHome(step.Game); }},
    {"unfocus", [](const Step& step) { step.Game.Unfocus(); }},
    {"pause", [](const Step& step) { step.Game.Pause(step.Line.ClockSeconds()); }},
    {"relaunch", [](const Step& step) { step.Game.Relaunch(step.Line.ClockSeconds()); }},
    {"kill", [](const Step&) { Kill(); }},
};

void Run(const Step& step)
{
    // Takes the first word off the line, so the verb's own reading starts after it. The name must
    // match in full.
    const Verb* verb = std::ranges::find(VERBS, step.Line.Word("a verb"), &Verb::Name);
    if (verb == std::end(VERBS)) {
        std::string names;
        for (const Verb& known : VERBS) {
            names += Format(" {}", known.Name);
        }
        throw StepFailure("expected one of" + names);
    }
    if (verb->NeedsRunningGame) {
        // Does nothing while the game runs. So the first verb that needs the game starts it, with
        // every save set before that line.
        step.Game.Launch();
    }
    verb->Run(step);
    // Words left over fail the step, but only after the verb has done its work.
    step.Line.ExpectEnd();
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output)
{
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Counts blank lines too, so that the number in a failure matches the script.
        ++number;
        try {
            if (ScriptLine line(text); !line.IsAtEnd()) {
                Run({driver, line, output});
            }
        } catch (const std::exception& error) {
            // Whatever was thrown becomes a StepFailure that names the place, as in "menu:3: tap
            // Play: ...".
            throw StepFailure(Format("{}:{}: {}: {}", name, number, text, error.what()));
        }
    }
}

} // namespace Drive
