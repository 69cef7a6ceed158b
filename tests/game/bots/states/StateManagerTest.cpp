/*
 * Checks a state machine by reading one string: the traffic light's actions append marks to a
 * shared trace, and each test compares the whole of it, so order and omissions count as much as
 * content. The fixture activates the machine before a test body runs, which puts it in green, so
 * the expected strings open with "+a+b". Deactivating it requests red, which adds "-a-b+c" when
 * green was running.
 */
#include "game/bots/states/StateManager.h"

#include "game/bots/brain/Gizmos.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

enum class Light { Red, Green, Broken };
ENGINE_ENUM_NAMES(Light, Red, Green, Broken)

/// Writes "+x" as it starts, "x" at each frame, "-x" as it ends and "*x" as it draws.
class TracingAction final : public StateAction {
public:
    TracingAction(std::string& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    std::function<void()> OnUpdate = [] {};

private:
    void ActionStart() override { _trace += "+" + _name; }
    void ActionEnd() override { _trace += "-" + _name; }
    void ActionDrawGizmos(Gizmos& /*gizmos*/) override { _trace += "*" + _name; }
    void ActionUpdate() override
    {
        // The name goes in before the callback runs, so marks caused by the callback come after
        // it.
        _trace += _name;
        OnUpdate();
    }

    std::string& _trace;
    std::string _name;
};

/// Green runs a and b, red runs c.
class TrafficLight final : public StateManager<Light> {
public:
    // Declared before the actions that hold a reference to it, so it is destroyed after them.
    std::string Trace;
    TracingAction A{Trace, "a"};
    TracingAction B{Trace, "b"};
    TracingAction C{Trace, "c"};

private:
    void Init() override
    {
        RegisterState(Light::Green, State({&A, &B}));
        RegisterState(Light::Red, State({&C}));
    }
    void OnActive() override { ChangeState(Light::Green); }
    void OnDeactive() override { ChangeState(Light::Red); }
};

class StateManagerTest : public Testing::EngineTest {
protected:
    StateManagerTest()
    {
        Step();
        Machine.SetActive(true);
    }

    TrafficLight& Machine = Make<TrafficLight>();
};

} // namespace

TEST_F(StateManagerTest, AChangeInsideATickHappensAtOnceAndTheOldListRunsOn)
{
    Machine.A.OnUpdate = [this] { Machine.ChangeState(Light::Red); };
    Step(2);
    // In the first frame a writes its name and switches to red, which gives "-a-b+c" on the spot.
    // Then b still gets its update though it has ended, and c waits for the second frame.
    EXPECT_EQ(Machine.Trace, "+a+b"
                             "a-a-b+cb"
                             "c");
}

TEST_F(StateManagerTest, RequestsForTheCurrentStateOrDuringALockAreDroppedForGood)
{
    Machine.ChangeState(Light::Green);
    Machine.SetCanChangeState(false);
    Machine.ChangeState(Light::Red);
    Machine.SetCanChangeState(true);
    Step();
    EXPECT_EQ(Machine.Trace, "+a+bab");
}

TEST_F(StateManagerTest, AnInactiveMachineChangesStateButDoesNotTick)
{
    Machine.SetActive(false);
    Step();
    EXPECT_EQ(Machine.Trace, "+a+b-a-b+c");
}

TEST_F(StateManagerTest, OnlyAnActiveMachineThatIsBeingDebuggedDraws)
{
    Gizmos gizmos;
    Machine.DrawGizmos(gizmos);
    Machine.DebugState = true;
    Machine.DrawGizmos(gizmos);
    Machine.SetActive(false);
    Machine.DrawGizmos(gizmos);
    EXPECT_EQ(Machine.Trace, "+a+b*a*b-a-b+c");
}

TEST_F(StateManagerTest, AnUnknownKeyLeavesItStatelessAndASecondRegistrationIsRefused)
{
    Machine.ChangeState(Light::Broken);
    Step();
    EXPECT_TRUE(Machine.CurrentStateIs(Light::Broken));
    Machine.ChangeState(Light::Red);
    // The unregistered key ended a and b and started nothing, so the step adds no mark, and red
    // then starts with nothing to end.
    EXPECT_EQ(Machine.Trace, "+a+b-a-b+c");
    EXPECT_THROW(Machine.RegisterState(Light::Red, State({})), std::invalid_argument);
}
