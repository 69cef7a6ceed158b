#pragma once

#include "engine/behaviour/CompositeTasks.h"

#include <any>
#include <map>

namespace Engine {

/// Ticks a tree of tasks once a frame while it is enabled. It switches itself off when the tree has a result; switching
/// it off cuts the running tasks short, and switching it on starts from the top.
class BehaviourTree final : public Component {
public:
    SequenceTask Root;

    /// The tree's variable of that name, made on first use. Throws std::bad_any_cast when it has another type.
    template <class T>
    SharedVariable<T> Variable(const std::string& name)
    {
        return std::any_cast<SharedVariable<T>>(_variables.try_emplace(name, SharedVariable<T>()).first->second);
    }

private:
    void Started() override;
    void Update() override;
    void Disabled() override;

    std::map<std::string, std::any> _variables;
};

} // namespace Engine
