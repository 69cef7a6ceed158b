/*
 * Tests the path of an event from a raiser through the event asset to its listeners, the log and
 * the code subscribed to OnRaise. The listeners made by the fixture append a mark to one string,
 * which therefore records who answered and in which order. Conditions, delays and disabling on
 * either side are checked against the same string.
 */
#include "torvelin/events/GameEvent.h"

#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "torvelin/events/EventRaiser.h"
#include "torvelin/events/GameEventListener.h"
#include "torvelin/events/GameEventLogs.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class GameEventTest : public Testing::EngineTest {
protected:
    GameEventListener& Listen(char mark)
    {
        return Make<GameEventListener>([&](GameEventListener& listener) {
            listener.Event = &Event;
            listener.Response.Connect(*this, [this, mark] { Heard += mark; });
        });
    }

    EventRaiser& Raiser(ExecutionTime moment, float delay = 0.0f)
    {
        return Make<EventRaiser>([&](EventRaiser& raiser) {
            raiser.Event = &Event;
            raiser.RaiseExecutionTime = moment;
            raiser.Delay = delay;
        });
    }

    GameEvent& Event = Assets::Add<GameEvent>("Start");
    std::string Heard;
};

TEST_F(GameEventTest, ListenersAnswerNewestFirstThenTheRaiseIsLoggedThenCodeHears)
{
    Listen('A');
    Listen('B');
    Listen('x').SetEnabled(false);
    Listen('C');
    // Writing down the log's size shows that the record already exists when code is told.
    Event.OnRaise.Connect(*this, [&] { Heard += std::to_string(GameEventLogs::Logs->size()); });

    Event.Raise(nullptr);

    // The newest listener, C, comes first, the disabled x is left out, and 1 is the log's size.
    EXPECT_EQ(Heard, "CBA1");
    EXPECT_EQ(GameEventLogs::Logs->back().FullString(), "Start \t 10:00:00 \t Frame: 0 \t Unknown");
}

TEST_F(GameEventTest, TheLogKeepsTheLatestRaisesOnly)
{
    Assets::Add<GameEvent>("Old").Raise(nullptr);
    // Starting at 1 leaves room for the "Old" record, so the log is exactly full and nothing has
    // been dropped yet. The raise after the loop pushes "Old" out.
    for (std::size_t raise = 1; raise < GameEventLogs::MAX_RECORDS; ++raise) {
        Event.Raise(nullptr);
    }
    ASSERT_EQ(GameEventLogs::Logs->size(), GameEventLogs::MAX_RECORDS);
    EXPECT_EQ(GameEventLogs::Logs->front().EventName, "Old");

    Event.Raise(nullptr);

    EXPECT_EQ(GameEventLogs::Logs->size(), GameEventLogs::MAX_RECORDS);
    EXPECT_EQ(GameEventLogs::Logs->front().EventName, "Start");
}

TEST_F(GameEventTest, AListenerMayRemoveAnotherDuringTheRaise)
{
    auto& first = Listen('A');
    Listen('B');
    // C is the newest and answers first, so A is gone before its turn comes, while B must still be
    // reached.
    Listen('C').Response.Connect(*this, [&] { first.SetEnabled(false); });

    Event.Raise(nullptr);

    EXPECT_EQ(Heard, "CB");
}

TEST_F(GameEventTest, AConditionFiltersOnlyComparableValues)
{
    const auto listenIf = [&](char mark, RefValue& value, NumberValueComparisonRule rule) {
        auto& listener = Listen(mark);
        listener.HasCondition = true;
        listener.Reference = &value;
        listener.ResponseIfNumberComparison = rule;
        listener.CompareToValueInt = 3;
    };
    auto& three = Assets::Add<IntRef>("Three", 3);
    listenIf('>', three, NumberValueComparisonRule::GreaterThan);
    listenIf('=', three, NumberValueComparisonRule::GreaterOrEqual);
    listenIf('b', Assets::Add<BoolRef>("Off", false), {});
    listenIf('s', Assets::Add<StringRef>("Text"), {});

    Event.Raise(nullptr);

    // Answers come newest first. The text cannot be compared, so its listener is not filtered; the
    // false value silences b; 3 >= 3 lets '=' answer, and 3 > 3 holds '>' back.
    EXPECT_EQ(Heard, "s=");
}

TEST_F(GameEventTest, ADelayedResponseKeepsItsDelayAndComesOnRealTimeEvenWhenDisabled)
{
    auto& delay = Assets::Add<FloatRef>("Delay", 0.5f);
    auto& listener = Listen('A');
    listener.UseDelay = true;
    listener.DelayType = FloatOrFloatRef::RefValue;
    listener.RefDelay = &delay;
    // Game time stands still from here, so a response can only come by real time.
    Time::SetScale(0);

    Event.Raise(nullptr);
    // The delay of 0.5 was read at the raise. Neither the new value nor disabling the listener may
    // alter the response that is already waiting.
    delay.SetValue(10);
    listener.SetEnabled(false);

    RunFor(0.4f);
    EXPECT_EQ(Heard, "");
    RunFor(0.2f);
    EXPECT_EQ(Heard, "A");
}

TEST_F(GameEventTest, ARaiserFiresOnlyAtItsMoment)
{
    // The dots part five phases: creation, the first step, the call to Raise, disabling and
    // enabling again. "!....!" thus means a raise on creation and another on the second enabling.
    const std::pair<ExecutionTime, std::string> cases[] = {
        {ExecutionTime::Created, "!...."},  {ExecutionTime::Enabled, "!....!"}, {ExecutionTime::Started, ".!..."},
        {ExecutionTime::Callback, "..!.."}, {ExecutionTime::Disabled, "...!."},
    };
    Listen('!');
    for (const auto& [moment, expected] : cases) {
        // Starting afresh also discards anything raised while the previous raiser was destroyed.
        Heard.clear();
        auto& raiser = Raiser(moment);
        Heard += '.';
        Step();
        Heard += '.';
        raiser.Raise();
        Heard += '.';
        raiser.SetEnabled(false);
        Heard += '.';
        raiser.SetEnabled(true);
        EXPECT_EQ(Heard, expected);
        EXPECT_EQ(GameEventLogs::Logs->back().Sender.Get(), &raiser.GetObject());
        raiser.GetObject().DestroyImmediately();
    }
}

TEST_F(GameEventTest, DisablingDropsADelayedRaiseUnlessDisablingIsItsMoment)
{
    Listen('!');
    // Of the three delayed raises, the second is dropped as its object goes inactive. The first
    // stays enabled and the third was caused by the disabling itself, which leaves two marks.
    Raiser(ExecutionTime::Created, 0.5f);
    Raiser(ExecutionTime::Enabled, 0.5f).GetObject().SetActive(false);
    Raiser(ExecutionTime::Disabled, 0.5f).GetObject().SetActive(false);

    RunFor(0.4f);
    EXPECT_EQ(Heard, "");
    RunFor(0.2f);
    EXPECT_EQ(Heard, "!!");
}

} // namespace
