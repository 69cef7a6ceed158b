#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/FrameSystem.h"

#include <vector>

namespace Engine {

/// Calls `Step` on each of its components at one stage of every frame, in the order they were added. A step may add
/// and remove components.
template <class T, FrameStage STAGE, void (*Step)(T&)>
class StageRunner final : public FrameSystem {
public:
    StageRunner() : FrameSystem(STAGE) {}

    void Add(T& component) { _components.emplace_back(component); }

    void Remove(const T& component)
    {
        for (Ref<T>& entry : _components) {
            if (entry.Get() == &component) {
                entry = nullptr;
            }
        }
    }

private:
    void Run() override
    {
        std::erase_if(_components, [](const Ref<T>& entry) { return !entry; });
        const std::size_t count = _components.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* component = _components[i].Get()) {
                Guarded(component, [component] { Step(*component); });
            }
        }
    }

    std::vector<Ref<T>> _components;
};

} // namespace Engine
