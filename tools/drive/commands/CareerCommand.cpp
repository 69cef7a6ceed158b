/*
 * Plays a new game from its tutorials up to a given chapter and prints a JSON line for each battle
 * and each finished chapter. PlayCareer repeats PlayChapter, which repeats PlayRound until the
 * current chapter changes; after the tutorials and after each chapter KeepSave leaves the game,
 * copies its save if asked to, and launches it again. The battles are numbered through the whole
 * career, and that number sets the rhythm of the days.
 */
#include "content/Install.h"
#include "content/chapters/Chapters.h"
#include "content/progression/Progression.h"
#include "drive/Driver.h"
#include "drive/career/Career.h"
#include "drive/commands/Commands.h"
#include "engine/core/Format.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/values/ReferenceValues.h"

#include <filesystem>
#include <iostream>

using namespace Engine;
using Torvelin::BalanceManager;

namespace Drive {

namespace {

constexpr int BATTLES_A_DAY = 8;
constexpr double NIGHT_SECONDS = 23.0 * 3600.0;
/// A chapter that takes more is a wall.
constexpr int MOST_BATTLES_A_CHAPTER = 60;

struct CareerRequest {
    int LastChapter = 6;
    std::string SavesFolder; ///< Empty keeps none.
};

int CurrentChapter() { return Content::Chapters().CurrentChapterIndex->Value(); }

/// Ends the line with what the player has now.
void Print(Json::Fields line)
{
    const Game::StatHolder& stats = *Content::Progression().PlayerStats->Value()->CurrentStats;
    line.insert(line.end(), {{"level", Content::Progression().CurrentLevel->Value()},
                             {"attack", RoundToInt(stats.Damage->Value())},
                             {"health", RoundToInt(stats.MaxHealth->Value())},
                             {"coins", BalanceManager::CurrentCoinBalance()},
                             {"gems", BalanceManager::CurrentGemBalance()}});
    std::cout << Json(std::move(line)).Dump() << std::endl;
}

/// One battle and the visit to the menu after it. Answers whether it was won.
bool PlayRound(Career& career, int number)
{
    // Taken before the battle, since a win or the errands may move the player on to the next
    // chapter.
    const int chapter = CurrentChapter();
    const int coinsBefore = BalanceManager::CurrentCoinBalance();
    const bool isWon = career.PlayBattle();
    // Measured before the errands spend or claim anything: 100 coins before and 340 after make a
    // loot of 240.
    const int loot = BalanceManager::CurrentCoinBalance() - coinsBefore;
    const MenuVisit visit = career.RunErrands();
    Print({{"battle", number},
           {"chapter", chapter},
           {"won", isWon},
           {"loot", loot},
           {"something_to_do", visit.HadSomethingToDo()},
           {"claimed", visit.Claimed},
           {"perks", visit.Perks},
           {"crates", visit.Crates},
           {"forged", visit.Forged},
           {"equipped", visit.Equipped},
           {"item_levels", visit.ItemLevels}});

    // After battles 8, 16, 24 and so on the player sleeps, then collects what the night has
    // brought. This second visit is not in the printed line, though its effects show in the next
    // one's totals.
    if (number % BATTLES_A_DAY == 0) {
        career.ComeBack(NIGHT_SECONDS);
        career.RunErrands();
    }
    return isWon;
}

/// `played` counts the battles of the whole career.
void PlayChapter(Career& career, int& played)
{
    const int chapter = CurrentChapter();
    int battles = 0;
    int wins = 0;
    while (CurrentChapter() == chapter) {
        // Counted before it is played, so the limit allows 60 battles and throws in place of the
        // 61st.
        if (++battles > MOST_BATTLES_A_CHAPTER) {
            throw StepFailure(Format("chapter {} is not over after {} battles", chapter, MOST_BATTLES_A_CHAPTER));
        }
        // `played` belongs to the caller and runs on: if a chapter ends with battle 5, the third
        // battle of the next one is number 8 and closes the day.
        wins += PlayRound(career, ++played) ? 1 : 0;
    }
    Print({{"finished_chapter", chapter}, {"battles", battles}, {"wins", wins}});
}

/// The game is left and launched again even without a folder, so that keeping saves does not change the career.
void KeepSave(Driver& driver, Career& career, const std::filesystem::path& savesFolder)
{
    // The chapter is read while the game still runs, and the folder is copied between quitting and
    // launching, when the game is not writing to it. A copy left by an earlier career is
    // overwritten file by file.
    const std::filesystem::path copy = savesFolder / Format("chapter{}", CurrentChapter());
    driver.Quit();
    if (!savesFolder.empty()) {
        std::filesystem::create_directories(copy);
        std::filesystem::copy(driver.Host().Options().DataFolder, copy,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    }
    career.ComeBack(0.0);
}

int PlayCareer(const CareerRequest& request, const HeadlessOptions& options)
{
    // Unlike an ArenaSession, this plays in the given data folder itself.
    Driver driver(Content::DefineGame(), options);
    Career career(driver);
    career.PlayTutorials();
    KeepSave(driver, career, request.SavesFolder);
    // The last chapter is reached, not played: from chapter 1 with a limit of 6, chapters 1 to 5
    // are played and the saves run from chapter1 to chapter6.
    for (int played = 0; CurrentChapter() < request.LastChapter;) {
        PlayChapter(career, played);
        KeepSave(driver, career, request.SavesFolder);
    }
    return Finish(driver);
}

} // namespace

void AddCareerCommand(CommandLine& program, const HeadlessOptions& options)
{
    // The action shares ownership of the request, which is filled in when the command line is
    // read.
    const auto request = std::make_shared<CareerRequest>();
    CommandLine command = program.Command("career", "Plays a new game by tapping, and prints a JSON line a battle");
    command.Option("--chapter", "The chapter to reach", request->LastChapter, 1);
    command.Option("--keep-saves", "DIR", "Copies the save to DIR/chapterN on reaching each", request->SavesFolder);
    command.SetAction([request, &options] { return PlayCareer(*request, options); });
}

} // namespace Drive
