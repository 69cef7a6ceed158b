/*
 * Keeps subscriptions in order and calls those whose owner is alive. Ending one just empties its
 * owner handle; the entry itself goes in a later sweep, which does nothing during a firing. The
 * list is created by the first Add, so the other methods accept its absence.
 */
#include "engine/core/Signal.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Engine {

struct SignalBase::Subscribers {
    struct Entry {
        Handle Owner; ///< Emptied to end the subscription.
        MethodId Method;
        Callback Call;
    };

    /// Entries stay where they are while the signal fires; the ended ones are swept out afterwards.
    void Sweep()
    {
        if (FiringDepth == 0) {
            std::erase_if(Entries, [](const auto& entry) { return !entry->Owner.IsAlive(); });
        }
    }

    // Held by pointer, so that a handler that subscribes can make the vector grow without moving
    // the callback being run.
    std::vector<std::unique_ptr<Entry>> Entries;
    // A count, not a flag: a handler may fire the same signal again, and the inner firing must not
    // sweep entries under the outer one.
    int FiringDepth = 0;
};

SignalBase::~SignalBase() = default;

void SignalBase::Disconnect(const Object& owner)
{
    if (!_subscribers) {
        return;
    }
    for (const auto& entry : _subscribers->Entries) {
        if (entry->Owner == owner.GetHandle()) {
            entry->Owner = {};
        }
    }
}

void SignalBase::Clear()
{
    if (!_subscribers) {
        return;
    }
    for (const auto& entry : _subscribers->Entries) {
        entry->Owner = {};
    }
    _subscribers->Sweep();
}

bool SignalBase::HasSubscribers() const
{
    return _subscribers &&
           std::ranges::any_of(_subscribers->Entries, [](const auto& entry) { return entry->Owner.IsAlive(); });
}

void SignalBase::Add(Handle owner, MethodId method, Callback callback)
{
    if (!_subscribers) {
        _subscribers = std::make_shared<Subscribers>();
    }
    auto& entries = _subscribers->Entries;
    // Sweeping just before the vector would grow clears out dead owners without a scan on every
    // Add.
    if (entries.size() == entries.capacity()) {
        _subscribers->Sweep();
    }
    entries.push_back(std::make_unique<Subscribers::Entry>(owner, method, std::move(callback)));
}

void SignalBase::Remove(Handle owner, MethodId method)
{
    if (!_subscribers) {
        return;
    }
    // Backwards, so that the latest of several equal subscriptions is the one that ends.
    for (const auto& entry : _subscribers->Entries | std::views::reverse) {
        if (entry->Owner == owner && entry->Method == method) {
            entry->Owner = {};
            return;
        }
    }
}

void SignalBase::Fire(void* arguments) const
{
    if (!_subscribers) {
        return;
    }

    /// Keeps the list alive and in place, whatever a handler does to the signal.
    struct Firing {
        std::shared_ptr<Subscribers> List;

        ~Firing()
        {
            // In a destructor, so the depth also drops when a handler throws.
            --List->FiringDepth;
            List->Sweep();
        }
    };

    const Firing firing{_subscribers};
    ++firing.List->FiringDepth;
    // Taken before the first call, which leaves entries added by handlers for the next firing.
    const std::size_t count = firing.List->Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Subscribers::Entry& entry = *firing.List->Entries[i];
        // Tested right before the call, because an earlier handler may have ended this
        // subscription or destroyed its owner.
        if (entry.Owner.IsAlive()) {
            entry.Call(arguments);
        }
    }
}

} // namespace Engine
