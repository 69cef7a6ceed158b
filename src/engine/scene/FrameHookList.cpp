/*
 * Calls one per-frame hook on a sorted list of running components. Add only queues a component;
 * Run sorts the queue in before it loops, so a hook may add others without upsetting the loop.
 * Components that stopped or use the default hook are skipped, then pruned.
 */
#include "engine/scene/FrameHookList.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

bool FrameHookList::RunsBefore(const Component* left, const Component* right)
{
    return left->_order != right->_order ? left->_order < right->_order : left->_serial < right->_serial;
}

void FrameHookList::Add(Component& component)
{
    if (Wants(component) && (component._listedHooks & Bit()) == 0) {
        component._listedHooks |= Bit();
        _newcomers.push_back(&component);
    }
}

void FrameHookList::Run()
{
    for (Component* newcomer : _newcomers) {
        // With orders -5, 0, 0 listed, a newcomer of order -1 lands second, and one of order 0
        // with a higher serial last.
        _components.insert(std::ranges::upper_bound(_components, newcomer, RunsBefore), newcomer);
    }
    _newcomers.clear();

    bool hasIdlers = false;
    for (Component* component : _components) {
        if (Wants(*component)) {
            Guarded(component, [&] { Call(*component); });
        } else {
            // Erasing here would break the loop. A default hook sets its bit during Call, so its
            // component is found idle on the next Run.
            hasIdlers = true;
        }
    }
    if (hasIdlers) {
        Prune();
    }
}

void FrameHookList::Prune()
{
    const auto unlist = [this](Component* component) {
        if (Wants(*component)) {
            return false;
        }
        // Lets Add list the component again once it runs.
        component->_listedHooks &= ~Bit();
        return true;
    };
    std::erase_if(_components, unlist);
    std::erase_if(_newcomers, unlist);
}

bool FrameHookList::Wants(const Component& component) const
{
    return component._isRunning && (component._unusedHooks & Bit()) == 0;
}

void FrameHookList::Call(Component& component) const
{
    switch (_hook) {
    case FrameHook::FixedUpdate:
        return component.FixedUpdate();
    case FrameHook::Update:
        return component.Update();
    case FrameHook::LateUpdate:
        return component.LateUpdate();
    }
}

} // namespace Engine
