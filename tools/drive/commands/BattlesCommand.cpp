/*
 * Plays a run of battles with consecutive seeds and prints one JSON line for each. Every battle
 * gets an ArenaSession of its own, so nothing carries over from one to the next, and a
 * BattleRecord watches it frame by frame. Errors are summed over the run and fail the command at
 * its end, after all the lines are out.
 */
#include "drive/autoplay/Autoplay.h"
#include "drive/autoplay/BattleRecord.h"
#include "drive/commands/ArenaSession.h"
#include "drive/commands/Commands.h"
#include "engine/core/Format.h"

#include <iostream>

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

// The seed picks from these in turn: seed 1 gives (1 + 3 - 1) % 3 = 0, Arena1; seed 3 gives
// Arena3, and seed 4 is back at Arena1. Adding the size before taking 1 away keeps seed 0 from
// wrapping round; it gives Arena3.
constexpr std::array ARENAS{SceneIndex::Arena1, SceneIndex::Arena2, SceneIndex::Arena3};

struct BattlesRequest {
    int Count = 1;
    int Chapter = 0; ///< 0 keeps the saved one.
};

Json DeedsOf(const BotDeeds& deeds)
{
    Json::List states;
    for (const Game::EnemyStates state : deeds.States) {
        states.emplace_back(EnumName(state));
    }
    return Json::Fields{{"states", std::move(states)},      {"gatherings", deeds.Gatherings},
                        {"level_ups", deeds.LevelUps},      {"jumps", deeds.Jumps},
                        {"dodges", deeds.Dodges},           {"health_packs", deeds.HealthPacks},
                        {"lava_escapes", deeds.LavaEscapes}};
}

/// Prints its line, and answers how many errors it had.
int PlayBattle(const HeadlessOptions& options, std::optional<int> chapter)
{
    // By the seed, so that any one battle of a run can be played again alone.
    const SceneIndex arena = ARENAS[(options.Seed + ARENAS.size() - 1) % ARENAS.size()];
    // The session lives as long as this call, and its copy of the data folder with it.
    ArenaSession session(options, arena, chapter);
    Driver& driver = session.Game();
    BattleRecord record;
    try {
        Autoplay(driver, [&] {
            driver.Step();
            record.Watch();
        });
    } catch (const StepFailure& failure) {
        Log::Error(failure.what());
    }
    // The errors are counted after this, so that those of quitting can be among them. A
    // StepFailure was caught above, which lets the battle still print its line and the later seeds
    // still be played.
    driver.Quit();

    const int errors = static_cast<int>(driver.Errors.size());
    const Json line(Json::Fields{{"seed", static_cast<std::int64_t>(options.Seed)},
                                 {"arena", EnumName(arena)},
                                 {"won", record.IsWon},
                                 {"seconds", Rounded(record.Seconds)},
                                 {"weapon_kills", record.WeaponKills},
                                 {"lava_deaths", record.LavaDeaths},
                                 {"stuck_bots", record.StuckBots},
                                 {"errors", errors},
                                 {"hash", Format("{:016x}", record.Hash)},
                                 {"bots", DeedsOf(record.Deeds)}});
    // The flush brings each line out before the next battle starts.
    std::cout << line.Dump() << std::endl;
    return errors;
}

// The options are a copy because the seed in them moves on: from seed 5, a count of 3 plays 5, 6
// and 7.
int PlayBattles(const BattlesRequest& request, HeadlessOptions options)
{
    int errors = 0;
    for (int battle = 0; battle < request.Count; ++battle, ++options.Seed) {
        errors += PlayBattle(options, request.Chapter > 0 ? std::optional(request.Chapter) : std::nullopt);
    }
    if (errors > 0) {
        throw StepFailure(Format("errors logged: {}", errors));
    }
    return EXIT_SUCCESS;
}

} // namespace

void AddBattlesCommand(CommandLine& program, const HeadlessOptions& options)
{
    // Shared, because the options are written into it and the action reads it after this function
    // has returned. `options` is held by reference and has to outlive the program's run.
    const auto request = std::make_shared<BattlesRequest>();
    CommandLine command = program.Command("battles", "Autoplays battles and prints a JSON line for each");
    command.Option("--count", "How many, with seeds from --seed up", request->Count, 1);
    command.Option("--chapter", "The chapter to play, in place of the saved one", request->Chapter, 1);
    command.SetAction([request, &options] { return PlayBattles(*request, options); });
}

} // namespace Drive
