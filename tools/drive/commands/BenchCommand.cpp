#include "content/battle/BattleShared.h"
#include "drive/autoplay/Autoplay.h"
#include "drive/commands/ArenaSession.h"
#include "drive/commands/Commands.h"
#include "game/battle/actors/ActorHealth.h"
#include "torvelin/values/ReferenceValues.h"

#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <numeric>

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

/// The player is refilled below this share of its health, so that the battle is played to its last fighter.
constexpr float REFILL_BELOW = 0.5f;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Json Summarise(std::vector<double> milliseconds)
{
    std::ranges::sort(milliseconds);
    const auto frames = static_cast<double>(milliseconds.size());
    const auto percentile = [&](double share) {
        return milliseconds.at(static_cast<std::size_t>(share * (frames - 1)));
    };
    const double secondsTaken = std::reduce(milliseconds.begin(), milliseconds.end()) / 1000.0;
    return Json::Fields{{"frames", static_cast<int>(milliseconds.size())},
                        {"times_real_time", Rounded(frames * HeadlessHost::FRAME / secondsTaken)},
                        {"p50_ms", Rounded(percentile(0.5))},
                        {"p99_ms", Rounded(percentile(0.99))},
                        {"max_ms", Rounded(milliseconds.back())},
                        {"peak_rss_mb", Rounded(PeakMegabytes())}};
}

int Bench(bool draws, const HeadlessOptions& options)
{
    ArenaSession session(options, SceneIndex::Arena1);
    Driver& driver = session.Game();
    const auto player = BattleValues().PlayerTransform->Value()->GetObject().GetComponent<Game::ActorHealth>();

    std::vector<double> milliseconds;
    Autoplay(driver, [&] {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        if (draws) {
            driver.Host().Draw();
        }
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (player && !player->IsDead() && player->HealthPercentage() < REFILL_BELOW) {
            player->ResetHealth();
        }
    });
    std::cout << Summarise(std::move(milliseconds)).Dump() << '\n';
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
