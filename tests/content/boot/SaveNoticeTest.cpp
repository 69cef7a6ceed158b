#include "content/GameTest.h"
#include "engine/core/Format.h"
#include "engine/save/Files.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UiQueries.h"
#include "support/FileFaults.h"
#include "torvelin/joystick/TorvelinJoystick.h"

#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace Engine;

namespace {

using SaveNoticeTest = Testing::GameTest;

/// Nothing new can be made in the data folder while it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : _folder(std::move(folder))
    {
        chmod(_folder.c_str(), 0555);
        _player.emplace();
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder()
    {
        _player.reset();
        chmod(_folder.c_str(), 0755);
    }

private:
    std::string _folder;
    std::optional<Testing::AsAnotherUser> _player;
};

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceAndEverythingIsWrittenWhenItWorksAgain)
{
    struct Case {
        const char* Name;
        std::function<std::shared_ptr<void>()> Spoil;
    };
    // A cap on the size of files stands in for the full disk, so both are told as a folder that takes no writes.
    const Case cases[] = {
        {"full disk", [] { return std::make_shared<Testing::FullDisk>(); }},
        {"read-only folder", [] { return std::make_shared<ReadOnlyFolder>(SaveStore::Folder()); }},
    };
    ASSERT_TRUE(Play("wait-scene MainMenu\n wait 1\n expect-not Progress cannot be saved"));
    // The writer works in real time, and the frames here take none: a flush waits for it.
    auto saveProbe = [number = 0]() mutable {
        const std::string text = Format("{} {}", std::string(64, '#'), ++number);
        SaveStore::Save("Probe", text);
        EXPECT_FALSE(SaveStore::Flush());
        return Format("\"{}\"", text);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        std::string saved;
        {
            const std::shared_ptr<void> fault = test.Spoil();
            saved = saveProbe();
            EXPECT_TRUE(Play("wait 0.5\n expect Progress cannot be saved\n expect cannot write to its save folder"));
            EXPECT_TRUE(TakeError("Cannot save"));
            EXPECT_FALSE(SaveStore::Flush());
            EXPECT_TRUE(Play("wait 8\n expect-not Progress cannot be saved"));
            // Once: another attempt that fails does not bring it back.
            EXPECT_FALSE(SaveStore::Flush());
            EXPECT_TRUE(Play("wait 0.5\n expect-not Progress cannot be saved"));
        }
        EXPECT_TRUE(SaveStore::Flush());
        EXPECT_TRUE(Play("wait 0.1\n expect-not Progress cannot be saved"));
        EXPECT_EQ(ReadWholeFile(SaveStore::Folder() + "/Probe"), saved);
    }

    std::optional<Testing::FullDisk> fault;
    const auto failAgain = [&](const std::string& seconds) {
        fault.reset();
        EXPECT_TRUE(SaveStore::Flush());
        EXPECT_TRUE(Play("wait 0.1"));
        fault.emplace();
        saveProbe();
        EXPECT_TRUE(Play("wait " + seconds + "\n expect Progress cannot be saved"));
        EXPECT_TRUE(TakeError("Cannot save"));
    };

    // A tap sends it away at once. As it comes up over what was being tapped it takes no tap, and a second tap close
    // behind the one that sent it away lands on nothing beneath it.
    failAgain("0.05");
    const Vector2 middle = UiQueries::ScreenRect(Find<UiBlock>("SaveProblem")).Center();
    Player.Tap(middle);
    EXPECT_TRUE(Play("wait 0.05\n expect Progress cannot be saved"));
    EXPECT_TRUE(Play("wait 0.5\n tap SaveProblem\n wait 0.1\n expect-not Progress cannot be saved\n wait 0.05"));
    EXPECT_FALSE(UiQueries::HitTest(middle));
    EXPECT_TRUE(Play("wait 0.3"));
    EXPECT_TRUE(UiQueries::HitTest(middle)) << "something beneath takes taps again";

    // Over a button, the tap is the banner's alone.
    failAgain("0.5");
    const Vector2 daily = UiQueries::ScreenRect(Find<UiBlock>("OpenDailyRewardLock")).Center();
    ASSERT_TRUE(UiQueries::ScreenRect(Find<UiBlock>("SaveProblem")).Contains(daily));
    Player.Tap(daily);
    EXPECT_TRUE(Play("wait 0.5\n expect-not Progress cannot be saved\n expect-not to unlock Daily"));

    // It stays over the next scene, where only a drag beside it steers.
    failAgain("0.5");
    ASSERT_TRUE(Play("tap Play\n wait-scene Arena\n wait 0.5\n expect Progress cannot be saved"));
    const auto steers = [&](Vector2 from) {
        Player.Touch(PointerEvent::Kind::Down, from);
        Player.Step();
        Player.Touch(PointerEvent::Kind::Move, from - Vector2{0, 150});
        Player.Step(2);
        const bool isSteering = Find<Torvelin::TorvelinJoystick>().GetPosition() != Vector2();
        Player.Touch(PointerEvent::Kind::Up, from - Vector2{0, 150});
        Player.Step();
        return isSteering;
    };
    const Rect banner = UiQueries::ScreenRect(Find<UiBlock>("SaveProblem"));
    EXPECT_FALSE(steers(banner.Center()));
    EXPECT_TRUE(steers({banner.Center().X, banner.Min.Y - 300}));
}

} // namespace
