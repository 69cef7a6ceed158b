#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace Torvelin {

/// The listeners registered with a shared asset, who hear it newest first. One may be listed twice.
template <class Listener>
class ListenerList {
public:
    void Add(Engine::Ref<Listener> listener) { _listeners.push_back(listener); }
    void Clear() { _listeners.clear(); }

    /// Removes the first occurrence, if any.
    void Remove(Engine::Ref<Listener> listener)
    {
        const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
        if (found != _listeners.end()) {
            _listeners.erase(found);
        }
    }

    /// Listeners may come and go meanwhile: none is called twice for it, and none after it has left.
    template <class Call>
    void CallNewestFirst(Call call) const
    {
        const std::vector<Engine::Ref<Listener>> listeners = _listeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if (*listener && std::find(_listeners.begin(), _listeners.end(), *listener) != _listeners.end()) {
                call(**listener);
            }
        }
    }

private:
    std::vector<Engine::Ref<Listener>> _listeners;
};

} // namespace Torvelin
