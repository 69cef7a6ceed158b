/*
 * Follows saved values from memory to their files and back. A save changes the value in memory at
 * once, the end of the frame hands the changes to a writer's thread, and a flush or a suspended
 * application waits until the files are there. The checks rest on that difference: some look at
 * the disk at once, others poll it while the thread works. Later tests add holds that keep commits
 * back, damaged files, a full disk, and a process killed in the middle of its writes.
 */
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/save/SaveFolder.h"
#include "engine/save/SavedState.h"
#include "support/EngineTest.h"
#include "support/FileFaults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

using namespace Engine;

namespace {

class SaveStoreTest : public Testing::EngineTest {
protected:
    /// What is on disk at this instant, without a flush.
    std::optional<std::string> OnDisk(const std::string& path) { return ReadWholeFile(DataFolder() + "/" + path); }

    /// Waits for the writer's thread without asking it to hurry.
    bool ReachesDisk(const std::string& key, const std::string& text)
    {
        // Allows at least two minutes, 120000 waits of 1 ms. No frame runs meanwhile, so only what
        // was already handed to the writer can arrive.
        for (int attempt = 0; attempt < 120000 && OnDisk(key) != text; ++attempt) {
            usleep(1000);
        }
        return OnDisk(key) == text;
    }

    /// Runs frames, with the writer's thread working in real time between them.
    bool StepUntil(const std::function<bool()>& holds)
    {
        // The condition is asked before every frame and once more at the end, so it must bear
        // being called often.
        for (int frame = 0; frame < 60000 && !holds(); ++frame) {
            usleep(100);
            Step();
        }
        return holds();
    }
};

TEST_F(SaveStoreTest, EveryKindIsOneFileOfCompactJsonAndSurvivesARelaunch)
{
    // The offset is in minutes and leaves the clock time alone: the 60 shows up in the file as
    // 10:00 with +01:00.
    const DateTime date = DateTime(2026, 3, 5, 10, 0, 0).WithOffset(60);
    SaveStore::Save("flag", true);
    SaveStore::Save("count", -7);
    SaveStore::Save("share", 0.1f);
    SaveStore::Save("name", "Quo\"rby");
    SaveStore::Save("date", date);
    SaveStore::Save("items", Json::List{Json(Json::Fields{{"Level", 2}, {"IsEquipped", false}})});
    // Loads after this have to come from the files, not from what the saves left in memory.
    Relaunch();

    EXPECT_EQ(OnDisk("flag"), "true");
    // The shortest digits that read back as the same float, although 0.1f is not exactly 0.1.
    EXPECT_EQ(OnDisk("share"), "0.1");
    EXPECT_EQ(OnDisk("date"), "\"2026-03-05T10:00:00.0000000+01:00\"");
    EXPECT_EQ(OnDisk("items"), R"([{"Level":2,"IsEquipped":false}])");
    EXPECT_TRUE(SaveStore::Load("flag", false));
    EXPECT_EQ(SaveStore::Load("count", 0), -7);
    EXPECT_EQ(SaveStore::Load("share", 0.0f), 0.1f);
    EXPECT_EQ(SaveStore::Load("name", ""), "Quo\"rby");
    EXPECT_TRUE(SaveStore::Load("date", DateTime()) == date);
    EXPECT_EQ(SaveStore::LoadList("items", [](const Json& item) { return item.Find("Level")->AsInt(); }),
              std::vector{2});
}

TEST_F(SaveStoreTest, OnlyLoadOrInitialiseStoresTheDefault)
{
    // The defaults differ so that each answer shows its source: the 1 is not kept, the 2 is
    // stored, and the 3 loses to the stored 2.
    EXPECT_EQ(SaveStore::Load("level", 1), 1);
    EXPECT_FALSE(SaveStore::Exists("level"));
    EXPECT_EQ(SaveStore::LoadOrInitialise("level", 2), 2);
    EXPECT_EQ(SaveStore::LoadOrInitialise("level", 3), 2);
    EXPECT_EQ(ReadSaveFile("level"), "2");

    SaveStore::Delete("level");
    EXPECT_FALSE(SaveStore::Exists("level"));
    EXPECT_EQ(ReadSaveFile("level"), std::nullopt);
}

TEST_F(SaveStoreTest, WritesLeaveAtTheEndOfTheFrameAndSuspendingWaitsForThem)
{
    SaveStore::Save("coins", 1);
    EXPECT_EQ(OnDisk("coins"), std::nullopt);
    Step();
    // The end of the frame only hands the value over, so the file may appear a little later.
    EXPECT_TRUE(ReachesDisk("coins", "1"));

    SaveStore::Save("coins", 2);
    // No frame ends between the save and the check, so losing the focus must itself commit and
    // wait.
    App().SetFocus(false);
    EXPECT_EQ(OnDisk("coins"), "2");
    SaveStore::Save("coins", 3);
    App().SetPaused(true);
    EXPECT_EQ(OnDisk("coins"), "3");
}

TEST_F(SaveStoreTest, AMarkedStateIsWrittenOnceWithItsFrameAndAnEndedOneNever)
{
    int coins = 0;
    int writes = 0;
    // Runs at the end of the frame and reads `coins` then, so two marks cost one write and the
    // latest value is the one saved.
    SavedState purse([&] {
        ++writes;
        SaveStore::Save("coins", coins);
    });
    std::optional<SavedState> ended(std::in_place, [&] { SaveStore::Save("gone", true); });
    coins = 5;
    purse.MarkChanged();
    ended->MarkChanged();
    purse.MarkChanged();
    // Ending a state drops its mark: the callback must not run later, when what it refers to may
    // be gone.
    ended.reset();
    EXPECT_EQ(writes, 0);

    Step();
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(ReachesDisk("coins", "5"));
    // The mark was used up by the first frame, so a second frame writes nothing.
    Step();
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(SaveStore::Exists("gone"));

    coins = 6;
    purse.MarkChanged();
    // Marked states are also saved when the focus is lost, without waiting for the frame to end.
    App().SetFocus(false);
    EXPECT_EQ(OnDisk("coins"), "6");
}

TEST_F(SaveStoreTest, AHeldActionReachesTheDiskWholeWhenItsHoldEnds)
{
    std::optional<SaveStore::CommitHold> hold(std::in_place);
    SaveStore::Save("coins", 800);
    Step();
    SaveStore::Save("crates", 1);
    Step(3);
    // Gives the writer time to do what it must not, so that the next check means something.
    usleep(20000);
    EXPECT_EQ(OnDisk("coins"), std::nullopt);

    // Ended and at once begun again, as when a claim queues the next rewards: what came before still goes.
    hold.reset();
    hold.emplace();
    Step();
    EXPECT_TRUE(ReachesDisk("crates", "1"));
    EXPECT_EQ(OnDisk("coins"), "800");

    SaveStore::Save("coins", 500);
    Step();
    // The hold begun above is still open. Suspending writes all the same, as the application may
    // not come back.
    App().SetFocus(false);
    EXPECT_EQ(OnDisk("coins"), "500");

    // Another action that is still open keeps the commits back when the first ends.
    std::optional<SaveStore::CommitHold> other(std::in_place);
    SaveStore::Save("coins", 400);
    hold.reset();
    Step(3);
    usleep(20000);
    EXPECT_EQ(OnDisk("coins"), "500");
    // The last open hold has ended, so the next frame commits the 400.
    other.reset();
    Step();
    EXPECT_TRUE(ReachesDisk("coins", "400"));
}

TEST_F(SaveStoreTest, AnUnchangedValueIsNotWrittenAgain)
{
    // The spaces are the evidence: a rewrite would leave a compact `5`, so finding them afterwards
    // shows that values are compared and not texts.
    WriteSaveFile("coins", " 5 ");
    SaveStore::Save("coins", 5);
    EXPECT_EQ(ReadSaveFile("coins"), " 5 ");
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAsideAndCountsAsMissing)
{
    WriteSaveFile("notes.txt", "not the game's");
    int copy = 0;
    // Nothing, trailing garbage, a wrong kind, a fraction, a number beyond the range of a 32-bit
    // int, null, and a list that is not closed.
    for (const char* text : {"", "12x", "\"ten\"", "1.5", "99999999999", "null", "[1"}) {
        SCOPED_TRACE(text);
        WriteSaveFile("coins", text);
        EXPECT_EQ(SaveStore::Load("coins", 4), 4);
        EXPECT_FALSE(SaveStore::Exists("coins"));
        EXPECT_TRUE(TakeLog(LogLevel::Warning, "coins is damaged"));
        EXPECT_EQ(OnDisk("coins"), std::nullopt);
        // Copies do not overwrite each other: the first is `coins`, the second `coins.2`, and so
        // on up to `coins.7`. The count is raised before either name is formed.
        EXPECT_EQ(OnDisk(++copy == 1 ? ".damaged/coins" : Format(".damaged/coins.{}", copy)), text);
    }
    EXPECT_EQ(OnDisk("notes.txt"), "not the game's");

    // One entry of the wrong kind condemns the whole list; the 1 before it is not returned.
    WriteSaveFile("list", "[1,true]");
    EXPECT_TRUE(SaveStore::LoadList("list", [](const Json& entry) { return entry.AsInt(); }).empty());
    EXPECT_EQ(OnDisk(".damaged/list"), "[1,true]");
}

TEST_F(SaveStoreTest, ADamagedKeyIsToldFromAMissingOneUntilItIsSavedAgain)
{
    WriteSaveFile("coins", "12x");
    WriteSaveFile("gems", "\"ten\"");
    EXPECT_EQ(SaveStore::Load("coins", 4), 4);
    EXPECT_EQ(SaveStore::Load("gems", 4), 4);
    EXPECT_EQ(SaveStore::Load("keys", 4), 4);
    TakeLog(LogLevel::Warning, "coins is damaged");
    TakeLog(LogLevel::Warning, "gems is damaged");

    EXPECT_TRUE(SaveStore::WasDamaged("coins"));
    EXPECT_TRUE(SaveStore::WasDamaged("gems"));
    EXPECT_FALSE(SaveStore::WasDamaged("keys"));
    // Equal to the default that was loaded above, yet it counts as a save and ends the damaged
    // state, as does deleting.
    SaveStore::Save("coins", 4);
    SaveStore::Delete("gems");
    EXPECT_FALSE(SaveStore::WasDamaged("coins"));
    EXPECT_FALSE(SaveStore::WasDamaged("gems"));
}

TEST_F(SaveStoreTest, ALatchThatWasDamagedWasSetAndStaysSo)
{
    // For a latch, damage counts as set: `tru` and the number `1` both give true, while a readable
    // `false` stays false.
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"false", false}, {"tru", true}, {"1", true}};
    for (const auto& [text, isSet] : cases) {
        SCOPED_TRACE(text);
        WriteSaveFile("done", text);
        EXPECT_EQ(SaveStore::LoadLatch("done"), isSet);
        // The second load meets the file as the first one left it, and has to give the same
        // answer.
        EXPECT_EQ(SaveStore::LoadLatch("done"), isSet);
        TakeLog(LogLevel::Warning, "done is damaged");
        EXPECT_EQ(ReadSaveFile("done"), isSet ? "true" : "false");
    }
    EXPECT_FALSE(SaveStore::LoadLatch("never"));
    EXPECT_FALSE(SaveStore::Exists("never"));
}

TEST_F(SaveStoreTest, AFailedWriteLeavesTheOldFilesWholeAndIsTriedAgain)
{
    SaveStore::Save("coins", 100);
    SaveStore::Save("items", "none");
    // Puts the old values on disk, so that there is something for the failed write to leave whole.
    SaveStore::Flush();
    bool hasSaved = true;
    {
        const Testing::FullDisk fullDisk;
        SaveStore::Save("coins", 0);
        SaveStore::Save("items", "a golden sword");
        hasSaved = SaveStore::Flush();
    }
    EXPECT_FALSE(hasSaved);
    EXPECT_TRUE(TakeError("Cannot save"));
    EXPECT_EQ(OnDisk("coins"), "100");
    EXPECT_EQ(OnDisk("items"), "\"none\"");
    // The failed write does not undo the save: memory has the new 0 while the file still says 100.
    EXPECT_EQ(SaveStore::Load("coins", -1), 0);

    // No new save is made. Running frames is enough for the store to try again.
    RunFor(3.0f);
    EXPECT_TRUE(ReachesDisk("coins", "0"));
    EXPECT_TRUE(ReachesDisk("items", "\"a golden sword\""));
}

TEST_F(SaveStoreTest, WhileCommitsAreHeldAFailureIsToldAndWhatFailedBeforeIsTriedAgain)
{
    const std::string paid(64, '#');
    const auto isFailing = [] { return static_cast<bool>(SaveStore::Failure()); };
    std::optional<SaveStore::CommitHold> hold(std::in_place);
    {
        const Testing::FullDisk fullDisk;
        SaveStore::Save("paid", paid);
        // The claim's frame commits, and the next rewards hold again at once.
        hold.reset();
        hold.emplace();
        Step();
        EXPECT_TRUE(StepUntil(isFailing));
        EXPECT_TRUE(TakeError("Cannot save"));
        // Saved under the second hold, after the failure, so the retry of `paid` must not carry it
        // along.
        SaveStore::Save("held", 1);
    }
    // Has to come true with the hold still open, as a hold keeps back new commits but not the
    // retry of an earlier one.
    EXPECT_TRUE(StepUntil([&] { return !isFailing(); }));
    EXPECT_EQ(OnDisk("paid"), "\"" + paid + "\"");
    EXPECT_EQ(OnDisk("held"), std::nullopt);

    hold.reset();
    Step();
    EXPECT_TRUE(ReachesDisk("held", "1"));
}

TEST_F(SaveStoreTest, KeysThatCouldLeaveTheFolderAreRefused)
{
    // The length is given for the name with a null in it, as the text would otherwise end there.
    // The last is longer than the 255 bytes a file name can commonly have.
    const std::string keys[] = {"", ".journal", "..", "a/b", "/etc/x", "a\\b", {"a\0b", 3}, std::string(300, 'k')};
    for (const std::string& key : keys) {
        EXPECT_THROW(SaveStore::Save(key, 1), std::invalid_argument) << key;
        EXPECT_THROW(SaveStore::Load(key, 1), std::invalid_argument) << key;
        EXPECT_THROW(SaveStore::Delete(key), std::invalid_argument) << key;
    }
}

TEST_F(SaveStoreTest, AFolderHasOneUserAtATime)
{
    // The fixture's store has the folder open, so a second user is refused until the close below.
    EXPECT_THROW(SaveFolder(DataFolder(), Durability::Unsynced), SaveFolderError);
    SaveStore::Close();
    EXPECT_NO_THROW(SaveFolder(DataFolder(), Durability::Unsynced));
}

TEST_F(SaveStoreTest, AKillAtAnyMomentLeavesOneWholeFrame)
{
    // Many tries are needed, because where in a commit a kill lands is left to chance.
    constexpr int KILLS = 200;
    constexpr int KEYS = 12;
    int frame = 0;
    int killsInsideACommit = 0;
    for (int attempt = 0; attempt < KILLS; ++attempt) {
        // Closed before the fork, so that the child can open the folder itself. A fork does not
        // copy other threads, so an inherited store would have no writer.
        SaveStore::Close();
        // Tells the parent when the child's first frame is on disk: nothing is sent, the child
        // just closes its end.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SaveStore::Open(DataFolder(), Durability::Unsynced);
            // Ends only with the kill, so the child never runs on into the rest of the test.
            for (int next = frame + 1;; ++next) {
                // All keys get the number of the frame, so a mix of two frames would show as two
                // different numbers.
                for (int key = 0; key < KEYS; ++key) {
                    SaveStore::Save(Format("key{}", key), next);
                }
                // Makes the frames delete as well as write: the key exists after odd frames and is
                // absent after even ones.
                next % 2 == 1 ? SaveStore::Save("odd", true) : SaveStore::Delete("odd");
                Step();
                // Only the first frame is waited for. The later ones are left to the writer's
                // thread, so that the kill can hit one halfway.
                if (next == frame + 1) {
                    SaveStore::Flush();
                    close(started[1]);
                }
            }
        }
        // The parent's own copy of this end must be closed, or the read below would never see the
        // end of the pipe.
        close(started[1]);
        char unused = 0;
        EXPECT_EQ(read(started[0], &unused, 1), 0);
        close(started[0]);
        // Up to 5 ms, so that the kills fall at different points of the writing.
        usleep(Random::Range(0, 5000));
        kill(writer, SIGKILL);
        // Waits until the process is gone and has let go of the folder, which is opened again
        // below.
        waitpid(writer, nullptr, 0);
        // Counted before the store is opened, since a launch clears the journal. Something left in
        // it means that the kill cut into a commit.
        killsInsideACommit += !std::filesystem::is_empty(DataFolder() + "/.journal");

        SaveStore::Open(DataFolder(), Durability::Unsynced);
        // The child flushed frame + 1 before the kill, so at least that one has to be there. The
        // number found is where the next child goes on.
        ASSERT_GT(SaveStore::Load("key0", 0), frame);
        frame = SaveStore::Load("key0", 0);
        for (int key = 0; key < KEYS; ++key) {
            ASSERT_EQ(OnDisk(Format("key{}", key)), std::to_string(frame));
        }
        ASSERT_EQ(OnDisk("odd").has_value(), frame % 2 == 1);
    }
    // If no kill had landed inside a commit, the checks above would have proved nothing about
    // recovery.
    EXPECT_GT(killsInsideACommit, 0);
}

} // namespace
