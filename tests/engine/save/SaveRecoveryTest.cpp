/*
 * Puts a save folder into a broken or half-finished state, opens the store on it, and checks which
 * values survive and what is left on disk. A commit lies in `.journal/committed`, with the keys it
 * deletes as names in a `.deleted` folder; a launch finishes such a commit and drops one that is
 * only staged. The helpers write and read files directly, past the store, so they show the disk
 * and not the store's memory. A folder has one user at a time, so the store is closed before it is
 * opened again.
 */
#include "engine/core/Format.h"
#include "engine/save/SaveFolder.h"
#include "support/EngineTest.h"
#include "support/FileFaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

class SaveRecoveryTest : public Testing::EngineTest {
protected:
    std::string At(const std::string& path) const { return DataFolder() + "/" + path; }
    std::optional<std::string> OnDisk(const std::string& path) const { return ReadWholeFile(At(path)); }

    void Put(const std::string& path, std::string_view text) const
    {
        // Lets one call make a nested path such as `.journal/committed/.deleted/Balance_Gems`.
        fs::create_directories(fs::path(At(path)).parent_path());
        WriteWholeFile(At(path), text);
    }

    // The file inside keeps the folder from being empty, so a plain remove cannot take it away,
    // and a test can look for it later.
    void PutFolder(const std::string& path) const { Put(path + "/inside", "someone's"); }

    /// What the launch makes of the folder, as a SaveFolderError's text; empty when it launched.
    std::string LaunchError()
    {
        // The fixture's store still holds the folder, and a second user of it would be refused.
        // Errors of other types are not caught here and fail the test.
        SaveStore::Close();
        try {
            SaveStore::Open(DataFolder(), Durability::Unsynced);
        } catch (const SaveFolderError& error) {
            return error.what();
        }
        return "";
    }

    bool IsJournalClear() const
    {
        // The status is that of the entry itself, not of what a link points to, so a link left at
        // this place does not count as clear, even if it leads to an empty folder.
        const fs::file_status journal = fs::symlink_status(At(".journal"));
        return !fs::exists(journal) || (fs::is_directory(journal) && fs::is_empty(At(".journal")));
    }
};

TEST_F(SaveRecoveryTest, AFileThatCannotBeReadStopsTheLaunchAndIsLeftAlone)
{
    struct Case {
        const char* Name;
        std::function<void(const char* path)> Spoil;
        const char* Reason;
        // Permission bits do not hold back a privileged process, so such a case has to launch as
        // someone else.
        bool IsAnotherUser = false;
    };
    // The second case removes the file first, because a link cannot be made where a name is taken.
    const Case cases[] = {
        {"no permission", [](const char* path) { chmod(path, 0); }, "Permission denied", true},
        // Reading that file from its start fails everywhere, as a failing disk does.
        {"device error", [](const char* path) { fs::remove(path), fs::create_symlink("/proc/self/mem", path); },
         "Input/output error"},
    };
    const std::string gems = At("Balance_Gems");
    // The other user must reach the folder.
    chmod(DataFolder().c_str(), 0755);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Put("Balance_Gems", "520");
        test.Spoil(gems.c_str());
        // Held in an optional so that the other user lasts just for the launch; the checks and
        // repairs below run as the original user again.
        std::optional<Testing::AsAnotherUser> player;
        if (test.IsAnotherUser) {
            player.emplace();
        }
        const std::string error = LaunchError();
        player.reset();
        EXPECT_EQ(error, Format("Cannot read the save file {}: {}", gems, test.Reason));
        // Asks about the entry without following it, which is what must still be there when it is
        // a link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(gems)));
        // A file that cannot be read is not a damaged one: its value may be fine, so it must not
        // be moved aside.
        EXPECT_FALSE(fs::exists(At(".damaged")));
        // The link goes first, since chmod would follow it and change its target instead. After
        // either repair a launch must find the 520 again.
        if (fs::is_symlink(gems)) {
            fs::remove(gems);
            Put("Balance_Gems", "520");
        }
        chmod(gems.c_str(), 0644);
        EXPECT_EQ(LaunchError(), "");
        EXPECT_EQ(SaveStore::Load("Balance_Gems", 0), 520);
    }
}

TEST_F(SaveRecoveryTest, WhateverLiesInTheJournalTheLaunchKeepsEveryValidKeyAndSavingWorks)
{
    // Lies beside the data folder and is where the links of some cases lead. Its files hold 5, so
    // a launch that followed a link would show 5 instead of 87564.
    const std::string elsewhere = DataFolder() + "-elsewhere";
    const auto putElsewhere = [&](const std::string& folder) {
        fs::create_directories(elsewhere + folder);
        WriteWholeFile(elsewhere + folder + "/Balance_Money", "5");
    };
    struct Case {
        const char* Name;
        std::function<void()> Shape;
        int Money; ///< What the launch finds; 87564 is the file in place.
        // False just where a valid commit deletes the key.
        bool HasGems = true;
        // True where a folder stands in the place of a key's own file and has to move to
        // `.damaged` before the file can be written.
        bool SetsAFolderAside = false;
    };
    // Only regular files in real folders count as part of a commit. A plain file with 5 for
    // Balance_Money gives 5, while a folder, a pipe or a link of that name leaves the 87564 in
    // place. A bad list of deletions does not spoil the rest: with a file for `.deleted` the 5
    // still arrives and the gems stay.
    const Case cases[] = {
        {"a file for the journal", [&] { Put(".journal", "x"); }, 87564},
        {"a file for the commit", [&] { Put(".journal/committed", "x"); }, 87564},
        {"a folder for a committed key", [&] { PutFolder(".journal/committed/Balance_Money"); }, 87564},
        {"a pipe for a committed key",
         [&] {
             fs::create_directories(At(".journal/committed"));
             // Opening a pipe to read waits until someone writes to it, so a launch that did not
             // check the kind of file would hang here.
             mkfifo(At(".journal/committed/Balance_Money").c_str(), 0644);
         },
         87564},
        {"a link for a committed key",
         [&] {
             putElsewhere("");
             fs::create_directories(At(".journal/committed"));
             fs::create_symlink(elsewhere + "/Balance_Money", At(".journal/committed/Balance_Money"));
         },
         87564},
        {"a commit to finish",
         [&] { Put(".journal/committed/Balance_Money", "5"), Put(".journal/committed/.deleted/Balance_Gems", ""); }, 5,
         false},
        {"a file for the deletions",
         [&] { Put(".journal/committed/Balance_Money", "5"), Put(".journal/committed/.deleted", ""); }, 5},
        {"a folder for a deletion", [&] { PutFolder(".journal/committed/.deleted/Balance_Gems"); }, 87564},
        {"a link for the deletions",
         [&] {
             putElsewhere("");
             WriteWholeFile(elsewhere + "/Balance_Gems", "");
             fs::create_directories(At(".journal/committed"));
             fs::create_symlink(elsewhere, At(".journal/committed/.deleted"));
         },
         87564},
        {"a folder in a committed key's place",
         [&] {
             // The file has to go first, as a folder cannot be made under a name that is taken.
             fs::remove(At("Balance_Money"));
             PutFolder("Balance_Money");
             Put(".journal/committed/Balance_Money", "5");
         },
         5, true, true},
        {"a commit still staged",
         [&] { Put(".journal/staged/Balance_Money", "1"), Put(".journal/staged/.deleted/Balance_Gems", ""); }, 87564},
        {"a file for the stage", [&] { Put(".journal/staged", "x"); }, 87564},
        {"strays", [&] { Put(".journal/notes", "x"), PutFolder(".journal/old"), Put(".journal/.hidden", "x"); }, 87564},
        {"a link for the journal",
         [&] {
             putElsewhere("/committed");
             fs::create_symlink(elsewhere, At(".journal"));
         },
         87564},
        {"a link for the stage",
         [&] {
             putElsewhere("");
             fs::create_directories(At(".journal"));
             fs::create_symlink(elsewhere, At(".journal/staged"));
         },
         87564},
    };
    // First the launch meets the shape, then a store that is already open has it appear under its
    // feet.
    for (const bool whileRunning : {false, true}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(Format("{}{}", test.Name, whileRunning ? ", while running" : ""));
            // Closed before the folder is removed, so that the store is not at work in it
            // meanwhile. Each case then starts from the same two files.
            SaveStore::Close();
            fs::remove_all(DataFolder());
            fs::remove_all(elsewhere);
            Put("Balance_Money", "87564");
            Put("Balance_Gems", "520");
            if (whileRunning) {
                SaveStore::Open(DataFolder(), Durability::Unsynced);
                // Clears the name, as some shapes put a file or a link where the journal folder
                // stands.
                fs::remove_all(At(".journal"));
            }
            test.Shape();
            // A running store does not take up a commit that appears in its journal, so what a
            // launch finds is checked only when there is one.
            if (!whileRunning) {
                SaveStore::Open(DataFolder(), Durability::Unsynced);
                EXPECT_EQ(SaveStore::Load("Balance_Money", 0), test.Money);
                EXPECT_EQ(SaveStore::Exists("Balance_Gems"), test.HasGems);
                EXPECT_TRUE(IsJournalClear());
            }
            // Differs from both 5 and 87564, the values a launch can find, because an unchanged
            // value would not be written at all.
            SaveStore::Save("Balance_Money", 1);
            EXPECT_TRUE(SaveStore::Flush());
            EXPECT_EQ(OnDisk("Balance_Money"), "1");
            EXPECT_TRUE(IsJournalClear());
            EXPECT_EQ(fs::exists(At(".damaged/Balance_Money/inside")), test.SetsAFolderAside);
            EXPECT_EQ(fs::exists(At(".damaged")), test.SetsAFolderAside);
            // Clearing a journal must not reach through a link and alter what lies behind it.
            // Shapes without links make nothing there, hence the test for existence.
            for (const char* folder : {"", "/committed"}) {
                if (fs::exists(elsewhere + folder + "/Balance_Money")) {
                    EXPECT_EQ(ReadWholeFile(elsewhere + folder + "/Balance_Money"), "5");
                }
            }
        }
    }
    // Not inside the data folder, so it has to be removed separately.
    fs::remove_all(elsewhere);
}

TEST_F(SaveRecoveryTest, AStrayThatCannotBeRemovedDoesNotStopSaving)
{
    Put(".journal/kept/inside", "x");
    // The save below runs as another user, who has to create and move files in both folders.
    for (const char* folder : {"", "/.journal"}) {
        chmod((DataFolder() + folder).c_str(), 0777);
    }
    // Even its owner cannot empty it.
    const std::string kept = At(".journal/kept");
    // Removing a file takes write permission on the folder that holds it, so without it `inside`
    // stays, and `kept` cannot be removed while it is not empty.
    chmod(kept.c_str(), 0555);
    {
        const Testing::AsAnotherUser player;
        SaveStore::Save("Balance_Money", 1);
        EXPECT_TRUE(SaveStore::Flush());
    }
    EXPECT_EQ(OnDisk("Balance_Money"), "1");
    EXPECT_EQ(OnDisk(".journal/kept/inside"), "x");
    // Gives the permission back, so that the folder can be emptied after the test.
    chmod(kept.c_str(), 0755);
}

TEST_F(SaveRecoveryTest, WhatFailedToSaveIsTriedOnceMoreAsTheStoreCloses)
{
    const std::string notes(64, '#');
    {
        // The fault ends with this block, so the disk has room again when the store closes and
        // makes its last try.
        const Testing::FullDisk fault;
        SaveStore::Save("notes", notes);
        EXPECT_FALSE(SaveStore::Flush());
        EXPECT_TRUE(TakeError("Cannot save"));
    }
    SaveStore::Close();
    // The file holds JSON, so the text on disk has quotes around it.
    EXPECT_EQ(OnDisk("notes"), "\"" + notes + "\"");
}

} // namespace
