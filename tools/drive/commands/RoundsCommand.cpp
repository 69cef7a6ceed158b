#include "content/Install.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/WayHome.h"
#include "drive/commands/Commands.h"
#include "engine/core/Format.h"

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iostream>

using namespace Engine;

namespace Drive {

namespace {

/// By the end of this round, what is built on first use has been built.
constexpr int SETTLED_ROUND = 5;
constexpr double MAX_GROWTH = 0.05;
constexpr double MEGABYTE = 1024.0 * 1024.0;
/// Every page of the menu, ending where the Play button is. Seconds on each: long enough to slide in and fill.
constexpr std::array TABS = {"StoreTab", "EquipmentTab", "SkillsTab", "ChaptersTab", "BattleTab"};
constexpr float TAB_SECONDS = 1.0f;

double ResidentMegabytes()
{
    double mappedPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

/// What a page builds as it opens must be let go of again, so each round opens them all.
void VisitTabs(Driver& driver)
{
    for (const char* tab : TABS) {
        driver.Tap(Screen::Locate(tab));
        driver.Wait(TAB_SECONDS);
    }
}

int PlayRounds(int count, const HeadlessOptions& options)
{
    Driver driver(Content::DefineGame(), options);
    driver.Launch();
    FindWayHome(driver);
    std::vector<double> resident;
    for (int round = 1; round <= count; ++round) {
        VisitTabs(driver);
        PlayRound(driver);
        resident.push_back(ResidentMegabytes());
        const Json line(Json::Fields{
            {"round", round}, {"rss_mb", Rounded(resident.back())}, {"heap_mb", Rounded(HeapMegabytes())}});
        std::cout << line.Dump() << std::endl;
    }
    const double growth = resident.back() / resident.at(SETTLED_ROUND - 1) - 1.0;
    if (growth > MAX_GROWTH) {
        throw StepFailure(Format("memory has grown by {:.1f} % since round {}", growth * 100.0, SETTLED_ROUND));
    }
    return Finish(driver);
}

} // namespace

void AddRoundsCommand(CommandLine& program, const HeadlessOptions& options)
{
    const auto count = std::make_shared<int>(SETTLED_ROUND);
    CommandLine command = program.Command("rounds", "Plays menu and battle in turn, and watches the memory");
    command.Option("--count", "How many rounds", *count, SETTLED_ROUND);
    command.SetAction([count, &options] { return PlayRounds(*count, options); });
}

} // namespace Drive
