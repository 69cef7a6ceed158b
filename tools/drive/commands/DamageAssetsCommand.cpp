/*
 * Damages the asset files one at a time and sees how the game takes it, by running this same
 * program as a child process. Worker threads draw files from a shared counter, and each has its
 * own Trials with its own copy of the assets. A trial puts the damage in place, runs the check,
 * plays on what passes, and mends the file. Each file's Tally is printed as a line of JSON and
 * added to a total under a lock, and the total decides the exit code.
 */
#include "drive/AssetDamage.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/save/Files.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace Drive {

namespace {

namespace Fs = std::filesystem;

/// A run that takes longer has failed. The check must stay well within its own 10 s.
constexpr int CHECK_SECONDS = 60;
// The limit for each play by itself, not for all the plays of one damage together.
constexpr int PLAY_SECONDS = 300;
/// Kilobytes of address space for each run: what the game takes, many times over.
constexpr long MEMORY_KB = 8L * 1024 * 1024;
#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer reserves terabytes of address space as it starts, so no cap can hold it.
constexpr const char* MEMORY_CAP = "unlimited";
#else
// Text, because it goes straight into the shell's ulimit, which also takes the word above.
const std::string MEMORY_CAP = std::to_string(MEMORY_KB);
#endif
// A slower check that still ends within CHECK_SECONDS keeps its verdict, but it is noted and fails
// the whole command.
constexpr double SLOW_CHECK_SECONDS = 10.0;
constexpr std::size_t QUOTED = 160;

/// How the check took one damage.
enum class Verdict { Refused, ObjectOnly, Accepted, Crashed };

// Indexed by Verdict, so the order must match the enumerators; these are also the field names in
// the JSON. Refused means that the check failed and named an asset file, object_only that it
// failed without naming one. Accepted covers damage that passed the check, even if a play failed
// afterwards.
constexpr std::string_view VERDICTS[] = {"refused", "object_only", "accepted", "crashed"};

/// A command's exit code and what it printed.
struct Outcome {
    // Above 128 when a signal ended the run: 128 plus the signal's number.
    int Code = 0;
    std::string Printed;
    double Seconds = 0.0;
};

std::string Quoted(const std::string& path) { return '\'' + path + '\''; }

/// Runs the drive itself on `assets`, capped in time and memory, in the folder of `output`, where scripts leave their
/// screenshots.
Outcome RunDrive(const std::string& arguments, const std::string& assets, const std::string& output, int seconds)
{
    // This very executable, even if it has been rebuilt since it started.
    const std::string drive = Format("/proc/{}/exe", getpid());
    // The shell changes folder first, so a relative path in the arguments would be read from
    // there. The limit set by ulimit holds for this shell and its children, not for the workers'
    // own process. The drive is named by process number because /proc/self would mean whichever
    // process looks it up. Both output streams go to one file, which the next run overwrites.
    const std::string command = Format("cd {} && ulimit -v {} && timeout -s KILL {} {} --assets {} {} >{} 2>&1",
                                       Quoted(Fs::path(output).parent_path()), MEMORY_CAP, seconds, Quoted(drive),
                                       Quoted(assets), arguments, Quoted(output));
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The shell reports a child killed by a signal as 128 plus its number, so a signal that ends
    // the shell itself is put in the same form. A segmentation fault, signal 11, gives 139, and a
    // run killed for taking too long gives 137.
    outcome.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.Printed = ReadWholeFile(output).value_or("");
    return outcome;
}

/// A mistake of the refusal that begins with a file of the folder: "  data/store.json: Crates...: expected ...", or
/// the one mistake that follows the heading on its line.
bool NamesAFile(const std::string& printed, const std::string& shipped)
{
    constexpr std::string_view LONE_MISTAKE = "have a mistake: ";
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t lone = line.find(LONE_MISTAKE);
        std::size_t start = std::string::npos;
        if (lone != std::string::npos) {
            start = lone + LONE_MISTAKE.size();
        } else if (line.starts_with("  ")) {
            start = 2;
        }
        // The name ends at the first colon and space after its start. In "  data/store.json:
        // Crates: expected" the start is 2 and the name is data/store.json. A line of neither form
        // keeps npos and is passed over.
        const std::size_t colon = start == std::string::npos ? start : line.find(": ", start);
        if (colon == std::string::npos) {
            continue;
        }
        const std::string file = line.substr(start, colon - start);
        // Looked up in the shipped folder, since the damage may have removed the file from the
        // copy.
        if (!file.empty() && Fs::exists(Fs::path(shipped) / file)) {
            return true;
        }
    }
    return false;
}

std::string FirstLines(const std::string& printed)
{
    // Cut short and put on one line, so that a note stays a single line.
    std::string shown = printed.substr(0, QUOTED);
    std::ranges::replace(shown, '\n', ' ');
    return shown;
}

/// One worker's copy of the assets, damaged a file at a time and then mended.
class Trials {
public:
    Trials(const std::string& shipped, const std::string& folder, std::vector<std::string> plays)
        : _shipped(shipped), _copy(folder + "/assets"), _output(folder + "/output.txt"), _plays(std::move(plays))
    {
        Fs::copy(shipped, _copy, Fs::copy_options::recursive);
    }

    /// The verdict, and for one that was accepted but does not play cleanly, what went wrong.
    std::pair<Verdict, std::string> Try(const std::string& file, const AssetDamage& damage, double& checkSeconds)
    {
        const Fs::path path = Fs::path(_copy) / file;
        // The path is cleared first in each case, so damage with neither a folder nor a text
        // leaves the file missing.
        Fs::remove_all(path);
        if (damage.IsFolder) {
            Fs::create_directory(path);
        } else if (damage.Text) {
            std::ofstream(path, std::ios::binary) << *damage.Text;
        }
        const auto verdict = Judge(checkSeconds);
        // Mended only after Judge, because the plays need the damage too. The damage may have left
        // a folder here, which copy_file could not replace.
        Fs::remove_all(path);
        Fs::copy_file(Fs::path(_shipped) / file, path);
        return verdict;
    }

private:
    // Plays run only on damage that passes the check, and the first one that fails ends the trial.
    // An empty text with Accepted means that every play went well.
    std::pair<Verdict, std::string> Judge(double& checkSeconds)
    {
        const Outcome check = RunDrive("check-assets", _copy, _output, CHECK_SECONDS);
        checkSeconds = check.Seconds;
        // 124 is how timeout reports that time ran out; a run ended by KILL comes out as 137,
        // which the first test catches.
        if (check.Code > 128 || check.Code == 124) {
            return {Verdict::Crashed, FirstLines(check.Printed)};
        }
        if (check.Code != 0) {
            return {NamesAFile(check.Printed, _shipped) ? Verdict::Refused : Verdict::ObjectOnly,
                    FirstLines(check.Printed)};
        }
        for (const std::string& play : _plays) {
            const Outcome outcome = RunDrive(play, _copy, _output, PLAY_SECONDS);
            if (outcome.Code != 0) {
                return {Verdict::Accepted,
                        Format("{} failed ({}): {}", play, outcome.Code, FirstLines(outcome.Printed))};
            }
        }
        return {Verdict::Accepted, ""};
    }

    std::string _shipped;
    std::string _copy;
    std::string _output;
    std::vector<std::string> _plays;
};

// Used both for one file and for the total. Unclean damages are counted among the accepted ones as
// well.
struct Tally {
    std::map<Verdict, int> Counts;
    int Unclean = 0;
    double SlowestCheck = 0.0;

    Json Line(const std::string& file) const
    {
        Json::Fields fields{{"file", file}};
        for (std::size_t verdict = 0; verdict < std::size(VERDICTS); ++verdict) {
            // A verdict that did not occur is written as 0, so every line has the same fields.
            const auto found = Counts.find(static_cast<Verdict>(verdict));
            fields.emplace_back(std::string(VERDICTS[verdict]), found == Counts.end() ? 0 : found->second);
        }
        fields.emplace_back("accepted_unclean", Unclean);
        fields.emplace_back("slowest_check_s", Rounded(SlowestCheck));
        return Json(std::move(fields));
    }
};

int DamageAssets(const HeadlessOptions& options, const std::vector<std::string>& prefixes, int jobs, int battles,
                 const std::vector<std::string>& scripts)
{
    if (options.AssetFolder.empty()) {
        throw StepFailure("--assets must name the folder to damage");
    }
    // The seeds go through the arenas in turn.
    std::vector<std::string> plays;
    if (battles > 0) {
        plays.push_back(Format("battles --count {}", battles));
    }
    for (const std::string& script : scripts) {
        // Absolute and quoted, because RunDrive changes folder and puts the arguments into the
        // shell command as they are.
        plays.push_back("run " + Quoted(Fs::absolute(script)));
    }
    const std::string shipped = Fs::absolute(options.AssetFolder);
    std::vector<std::string> files;
    for (const auto& entry : Fs::recursive_directory_iterator(shipped)) {
        const std::string file = entry.path().lexically_relative(shipped).generic_string();
        const bool isAsked = prefixes.empty() || std::ranges::any_of(prefixes, [&](const std::string& prefix) {
                                 return file.starts_with(prefix);
                             });
        if (entry.is_regular_file() && isAsked) {
            files.push_back(file);
        }
    }
    // A directory iterator gives no fixed order. Files are handed out sorted, though with several
    // jobs their lines appear as they are finished.
    std::ranges::sort(files);

    // Declared before the workers, as are the counter, the lock and the total, so that all of them
    // outlive the threads.
    const TemporaryFolder work;
    std::atomic<std::size_t> next = 0;
    std::mutex printing;
    Tally total;
    const auto work_on = [&](int worker) {
        const std::string folder = Format("{}/{}", work.Path(), worker);
        Fs::create_directory(folder);
        Trials trials(shipped, folder, plays);
        // The atomic increment gives each index to one worker only, and a worker that is done
        // early simply takes the next file.
        for (std::size_t index = next++; index < files.size(); index = next++) {
            const std::string& file = files[index];
            Tally tally;
            std::vector<std::string> notes;
            for (const AssetDamage& damage : DamagesOf(file, ReadWholeFile(shipped + "/" + file).value_or(""))) {
                double seconds = 0.0;
                const auto [verdict, note] = trials.Try(file, damage, seconds);
                ++tally.Counts[verdict];
                tally.SlowestCheck = std::max(tally.SlowestCheck, seconds);
                const bool isUnclean = verdict == Verdict::Accepted && !note.empty();
                tally.Unclean += isUnclean ? 1 : 0;
                // A damage refused in good time is only counted; anything else gets a note.
                if (verdict != Verdict::Refused || seconds > SLOW_CHECK_SECONDS) {
                    const std::string_view kind = isUnclean ? "unclean" : VERDICTS[static_cast<int>(verdict)];
                    notes.push_back(Format("{} {} as {}: {} ({} s)", kind, file, damage.What, note, Rounded(seconds)));
                }
            }
            // Held to the end of the loop's body, so one file's notes and line stay together and
            // the total is changed by one worker at a time.
            const std::scoped_lock lock(printing);
            for (const std::string& note : notes) {
                std::cerr << note << '\n';
            }
            std::cout << tally.Line(file).Dump() << std::endl;
            for (const auto& [verdict, count] : tally.Counts) {
                total.Counts[verdict] += count;
            }
            total.Unclean += tally.Unclean;
            total.SlowestCheck = std::max(total.SlowestCheck, tally.SlowestCheck);
        }
    };
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        workers.emplace_back(work_on, worker);
    }
    // Destroying a jthread joins it. The total is read without the lock below, so every worker
    // must have ended here.
    workers.clear();
    std::cout << total.Line("all").Dump() << std::endl;
    // Accepted damage is no failure as long as its plays went well.
    const bool isSound = total.Counts[Verdict::ObjectOnly] == 0 && total.Counts[Verdict::Crashed] == 0 &&
                         total.Unclean == 0 && total.SlowestCheck <= SLOW_CHECK_SECONDS;
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

void AddDamageAssetsCommand(CommandLine& program, const HeadlessOptions& options)
{
    struct Settings {
        std::vector<std::string> Prefixes;
        int Jobs = 1;
        int Battles = 1;
        std::vector<std::string> Scripts;
    };
    const auto settings = std::make_shared<Settings>();
    CommandLine command =
        program.Command("damage-assets", "Checks copies of the assets in which one file is damaged, and plays those "
                                         "that pass");
    command.Option("--jobs", "Damages tried at once", settings->Jobs, 1);
    command.Option("--battles", "Battles to play on each accepted damage, before the scripts", settings->Battles, 0);
    command.Option("--play", "FILE,...", "Scripts to play each accepted damage on",
                   [settings](const std::string& scripts) {
                       // "a,b" adds two scripts, a and b, in the order in which they will be
                       // played.
                       std::istringstream list(scripts);
                       for (std::string script; std::getline(list, script, ',');) {
                           settings->Scripts.push_back(script);
                       }
                       return true;
                   });
    command.List("--only", "Only the files whose paths begin so", settings->Prefixes);
    command.SetAction([settings, &options] {
        return DamageAssets(options, settings->Prefixes, settings->Jobs, settings->Battles, settings->Scripts);
    });
}

} // namespace Drive
