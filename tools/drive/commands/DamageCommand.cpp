/*
 * Tests how the game copes with a save in which one key is damaged. DamageTrials reads the sound
 * save and launches once on it, to learn what a launch changes by itself. Then each damaged form
 * of a key gets a fresh game, in which the other keys are compared with that launch before a round
 * and random taps are played. A step that fails throws a StepFailure, which Run prints and counts,
 * and any failure makes the exit code that of failure.
 */
#include "content/Install.h"
#include "content/SceneIndex.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/SaveDamage.h"
#include "drive/WayHome.h"
#include "drive/commands/Commands.h"
#include "engine/core/Format.h"
#include "engine/save/SaveFolder.h"
#include "engine/scene/Scenes.h"

#include <filesystem>
#include <iostream>

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

/// The text of every key.
using Save = std::map<std::string, std::string>;

/// Seconds of random taps, which open the screens that show the damaged value.
constexpr float BROWSING = 10.0f;
// Characters of a value that a message shows.
constexpr std::size_t MAX_QUOTED = 120;

/// Keys that the game works out from another key, and so may change with it; each is the beginning of a name.
struct Dependency {
    std::string_view Source;
    std::string_view Follower;
};

// Pairs are not chained: damage to LastPayedOutDate excuses a change of LastPayedOutDayIndex, but
// not of DateOfBeginningOfRewardCycle, which follows only the latter.
constexpr Dependency DEPENDENCIES[] = {
    {"DateOfBeginningOfDailyCycle", "daily_"},
    {"DateOfBeginningOfWeeklyCycle", "weekly_"},
    {"ExitTime", "OfflineSeconds"},
    {"LastPayedOutDate", "LastPayedOutDayIndex"},
    {"LastPayedOutDate", "WillPayOutDayUpdated"},
    {"LastPayedOutDayIndex", "DateOfBeginningOfRewardCycle"},
    {"PlayerXpLevel", "LatestPaidLevel"},
};

bool Follows(std::string_view key, std::string_view damagedKey)
{
    // Works one way only: damage to DateOfBeginningOfDailyCycle lets the keys that begin with
    // daily_ change, but not the reverse.
    return key == damagedKey || std::ranges::any_of(DEPENDENCIES, [&](const Dependency& dependency) {
               return damagedKey.starts_with(dependency.Source) && key.starts_with(dependency.Follower);
           });
}

Save ReadSave(const std::string& folder)
{
    // Each file is a key, with its name as the key and its contents as the text. An entry that
    // cannot be read is left out.
    Save save;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (const std::optional<std::string> text = ReadWholeFile(entry.path())) {
            save[entry.path().filename()] = *text;
        }
    }
    return save;
}

/// Starts the game on `save`, and answers what has become of that once the loading screen is gone.
Save LaunchOn(Driver& driver, const Save& save)
{
    const std::string& folder = driver.Host().Options().DataFolder;
    // Written before the launch, so that the game starts on these files.
    for (const auto& [key, text] : save) {
        WriteWholeFile(folder + '/' + key, text);
    }
    driver.Launch();
    if (!driver.WaitUntil([] { return Scenes::ActiveIndex() != BuildIndex(SceneIndex::Boot); })) {
        throw StepFailure("the game does not get past its loading screen");
    }
    driver.Wait(1.0f);
    // ReadSave looks at the files, so what the store still holds must be written out first.
    SaveStore::Flush();
    return ReadSave(folder);
}

/// Launches the game on damaged copies of one save.
class DamageTrials {
public:
    explicit DamageTrials(const HeadlessOptions& options) : _options(options), _sound(ReadSave(options.DataFolder))
    {
        // The sound save has been read from the caller's folder by now. Without a folder named
        // here, the trials leave that save alone.
        _options.DataFolder.clear();
        Driver driver(DefineGame(), _options);
        _soundAfterLaunch = LaunchOn(driver, _sound);
    }

    /// Prints the key's line, and answers how many of its forms failed.
    int Run(const std::string& key) const
    {
        // Thrown outside the try below, so an unknown key ends the command, while a failed form
        // only adds to the count.
        if (!_sound.contains(key)) {
            throw StepFailure("the data folder has no key " + key);
        }
        const std::vector<std::string> forms = DamagedForms(_sound.at(key));
        int failures = 0;
        for (const std::string& form : forms) {
            try {
                Try(key, form);
            } catch (const StepFailure& failure) {
                std::cerr << Format("{} as '{}': {}\n", key, form.substr(0, MAX_QUOTED), failure.what());
                ++failures;
            }
        }
        const Json line(Json::Fields{{"key", key}, {"forms", static_cast<int>(forms.size())}, {"failures", failures}});
        std::cout << line.Dump() << std::endl;
        return failures;
    }

private:
    void Try(const std::string& key, const std::string& form) const
    {
        Save damaged = _sound;
        damaged[key] = form;
        Driver driver(DefineGame(), _options);
        // Compared before anything is played, since playing changes keys of its own accord.
        CheckOtherKeys(LaunchOn(driver, damaged), key);
        FindWayHome(driver);
        PlayRound(driver);
        PlayMonkey(driver, BROWSING);
        Finish(driver);
    }

    /// Each is as it was, or as a launch on the sound save leaves it.
    void CheckOtherKeys(Save afterLaunch, const std::string& damagedKey) const
    {
        std::string changes;
        for (const auto& [key, text] : _sound) {
            // The map is this function's own copy, so a key that the launch removed can be added
            // here and reads as empty text.
            const std::string& now = afterLaunch[key];
            const auto expected = _soundAfterLaunch.find(key);
            // If a key holds 5 and a sound launch makes it 6, then both 5 and 6 pass, and 0 is
            // reported. A key that the sound launch removes may be empty. Keys that are new after
            // the launch are not looked at.
            const bool isKept = now == text || now == (expected == _soundAfterLaunch.end() ? "" : expected->second);
            if (!isKept && !Follows(key, damagedKey)) {
                changes += Format("\n  {}: {} became {}", key, text.substr(0, MAX_QUOTED), now.substr(0, MAX_QUOTED));
            }
        }
        if (!changes.empty()) {
            throw StepFailure("other keys changed" + changes);
        }
    }

    HeadlessOptions _options;
    Save _sound;
    Save _soundAfterLaunch;
};

int Damage(const std::vector<std::string>& keys, const HeadlessOptions& options)
{
    if (options.DataFolder.empty()) {
        throw StepFailure("--data-dir must name the save to damage");
    }
    MakeDataFolder(options.DataFolder);
    const DamageTrials trials(options);
    int failures = 0;
    for (const std::string& key : keys) {
        failures += trials.Run(key);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

void AddDamageCommand(CommandLine& program, const HeadlessOptions& options)
{
    // Filled when the command line is read, after this function has returned, so the action shares
    // ownership.
    const auto keys = std::make_shared<std::vector<std::string>>();
    CommandLine command = program.Command("damage", "Plays on copies of the save in which one key is damaged");
    command.List("keys", "The keys to damage, one at a time", *keys);
    command.SetAction([keys, &options] { return Damage(*keys, options); });
}

} // namespace Drive
