/*
 * Plays one battle in the first arena, times each frame and prints the figures as one JSON line.
 * Autoplay decides when the battle is over; the callback given to it steps the game, draws if
 * asked to, and notes the time. The player's health is topped up along the way, as an early death
 * would cut the measurement short.
 */
#include "content/battle/BattleShared.h"
#include "drive/autoplay/Autoplay.h"
#include "drive/commands/ArenaSession.h"
#include "drive/commands/Commands.h"
#include "drive/commands/FrameTimes.h"
#include "game/battle/actors/ActorHealth.h"
#include "torvelin/values/ReferenceValues.h"

#include <iostream>

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

/// The player is refilled below this share of its health, so that the battle is played to its last fighter.
constexpr float REFILL_BELOW = 0.5f;

Json Summarise(const FrameTimes& frames)
{
    // Seconds of game time over milliseconds of work, hence the factor: 20 seconds played in 4000
    // ms are 20 * 1000 / 4000 = 5 times real time.
    const double secondsPlayed = frames.Count() * double{HeadlessHost::FRAME};
    return Json::Fields{{"frames", frames.Count()},
                        {"times_real_time", Rounded(secondsPlayed * 1000.0 / frames.Total())},
                        {"p50_ms", Rounded(frames.Percentile(0.5))},
                        {"p99_ms", Rounded(frames.Percentile(0.99))},
                        {"max_ms", Rounded(frames.Percentile(1.0))},
                        {"peak_rss_mb", Rounded(PeakMegabytes())}};
}

int Bench(bool draws, const HeadlessOptions& options)
{
    ArenaSession session(options, SceneIndex::Arena1);
    Driver& driver = session.Game();
    // Looked up once the session has entered the arena, where the player is.
    const auto player = BattleValues().PlayerTransform->Value()->GetObject().GetComponent<Game::ActorHealth>();

    FrameTimes frames;
    Autoplay(driver, [&] {
        Stopwatch watch;
        driver.Step();
        if (draws) {
            driver.Host().Draw();
        }
        // The lap is taken before the refill, so that this help is not timed. A drawn frame counts
        // step and drawing together.
        frames.Add(watch.Lap());
        if (player && !player->IsDead() && player->HealthPercentage() < REFILL_BELOW) {
            player->ResetHealth();
        }
    });
    std::cout << Summarise(frames).Dump() << '\n';
    return Finish(driver);
}

} // namespace

void AddBenchCommand(CommandLine& program, const HeadlessOptions& options)
{
    const auto draws = std::make_shared<bool>(false);
    CommandLine command = program.Command("bench", "Times every frame of one full battle");
    command.Flag("--render", "Draws every frame too", *draws);
    command.SetAction([draws, &options] { return Bench(*draws, options); });
}

} // namespace Drive
