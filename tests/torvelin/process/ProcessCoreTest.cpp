/*
 * Tests a process whose preparation is finished by hand: OnProcessStart stores the continuation,
 * and the timed part begins when a test calls it. OnProcess then records the progress, and Ends
 * collects the end notices in their order.
 */
#include "torvelin/process/ProcessCore.h"

#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class PreparingProcess final : public ProcessCore {
public:
    Continuation Ready;
    float LastProgress = -1.0f;
    std::string Ends;

private:
    void Created() override
    {
        SetDuration(2.0f);
        OnProcessEndAction.Connect(*this, [this] { Ends += "action;"; });
    }

    void OnProcessStart(Continuation continuation) override { Ready = std::move(continuation); }
    void OnProcess() override { LastProgress = CurrentProcessPercentage(); }
    void OnProcessEnd() override { Ends += "end;"; }
};

using ProcessCoreTest = Testing::EngineTest;

TEST_F(ProcessCoreTest, TheTimedPartRunsEvenlyFromWhenThePreparationIsDone)
{
    auto& process = Make<PreparingProcess>();
    process.StartProcessing();
    RunFor(1.0f);
    process.Ready();
    RunFor(0.5f);
    process.StartProcessing();
    EXPECT_TRUE(TakeLog(LogLevel::Warning, "Process is already working"));
    // Only the time since Ready counts: 0.5 s of 2 s is 0.25, without the second spent preparing,
    // and the refused second start changes nothing.
    EXPECT_NEAR(process.LastProgress, 0.25f, 0.02f);

    RunFor(1.6f);
    EXPECT_EQ(process.LastProgress, 1.0f);
    // The last OnProcess call saw exactly 1; the current percentage is then reset to zero.
    EXPECT_EQ(process.CurrentProcessPercentage(), 0.0f);
    EXPECT_EQ(process.Ends, "action;end;");
    EXPECT_FALSE(process.IsWorking());
}

TEST_F(ProcessCoreTest, AForcedStopEndsSilentlyWhetherRunningOrPreparing)
{
    auto& process = Make<PreparingProcess>();
    process.StartProcessing();
    process.Ready();
    RunFor(0.5f);
    process.ForceStopProcessing();
    EXPECT_EQ(process.CurrentProcessPercentage(), 0.0f);

    process.StartProcessing();
    process.ForceStopProcessing();
    // The preparation finishes after the stop, and this late continuation must not start the timed
    // part.
    process.Ready();
    RunFor(3.0f);
    EXPECT_EQ(process.Ends, "");
}

TEST_F(ProcessCoreTest, ALoopRepeatsUntilItIsStoppedFromItsEndNotice)
{
    auto& loop = Make<LoopProcess>();
    int cycles = 0;
    loop.SetDuration(0.2f);
    loop.OnProcessEndAction.Connect(*this, [&] {
        // Ten cycles would fit into 2 s, so a count of 3 shows that a stop from inside the notice
        // prevents the next start.
        if (++cycles == 3) {
            loop.ForceStopProcessing();
        }
    });

    loop.StartProcessing();
    RunFor(2.0f);

    EXPECT_EQ(cycles, 3);
    EXPECT_FALSE(TakeLog(LogLevel::Warning, "Process is already working"));
}

} // namespace
