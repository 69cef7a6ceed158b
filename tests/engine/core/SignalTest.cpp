/*
 * Connects handlers to signals through owner objects and checks who is still called after a
 * disconnect, after an owner's death, and after changes made during Invoke.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Listener final : Object {
    int Sum = 0;
    int Pings = 0;

    void Add(int amount) { Sum += amount; }
    void Ping() { ++Pings; }
};

TEST(SignalTest, DisconnectingAMethodEndsOneSubscriptionOfThatMethodOnly)
{
    Signal<int> signal;
    Listener listener;
    signal.Connect(listener, &Listener::Add);
    signal.Connect(listener, &Listener::Add);
    signal.Connect(listener, &Listener::Ping);
    // Add is connected twice and one of the two must remain, so the sum is 5, neither 0 nor 10.
    signal.Disconnect(listener, &Listener::Add);
    signal.Invoke(5);
    EXPECT_EQ(listener.Sum, 5);
    EXPECT_EQ(listener.Pings, 1);
}

TEST(SignalTest, ASubscriptionEndsWithItsOwnerEvenWhenTheSlotIsReused)
{
    Signal<> signal;
    auto first = std::make_unique<Listener>();
    const Ref<Listener> reference = first.get();
    signal.Connect(*first, [] { FAIL(); });
    first.reset();
    // Created right after the first has died, this one may take over its slot. The old
    // subscription and reference must not pass to it.
    const Listener second;
    signal.Invoke();
    EXPECT_FALSE(signal.HasSubscribers());
    EXPECT_THROW(reference->Ping(), MissingObjectError);
}

TEST(SignalTest, HandlersMayChangeOrDestroyTheSignalWhileItFires)
{
    auto signal = std::make_unique<Signal<>>();
    Listener meddler;
    Listener removed;
    Listener added;
    Listener last;
    // Runs first, since handlers fire in order of connection. A handler removed ahead of its turn
    // is skipped, those added meanwhile wait, and last is still called although the signal is
    // gone. The hundred additions put pressure on the handler storage during the loop.
    signal->Connect(meddler, [&] {
        signal->Disconnect(removed);
        for (int i = 0; i < 100; ++i) {
            signal->Connect(added, &Listener::Ping);
        }
        signal.reset();
    });
    signal->Connect(removed, &Listener::Ping);
    signal->Connect(last, &Listener::Ping);
    signal->Invoke();
    EXPECT_EQ(removed.Pings + added.Pings, 0);
    EXPECT_EQ(last.Pings, 1);
}

} // namespace
