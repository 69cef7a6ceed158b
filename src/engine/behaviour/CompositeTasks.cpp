/*
 * Ticks children in order until one gives a status other than the one that lets the composite go
 * on.
 */
#include "engine/behaviour/CompositeTasks.h"

namespace Engine {

void CompositeTask::OnAwake()
{
    for (const auto& child : _children) {
        child->Wake(GetObject());
    }
}

TaskStatus CompositeTask::OnUpdate()
{
    // A child may switch the tree off, which ends this run too.
    for (std::size_t i = Reevaluates ? 0 : _current; i < _children.size() && IsRunning(); ++i) {
        const TaskStatus status = _children[i]->Tick();
        if (status == _goesOnAfter) {
            continue;
        }
        // Reached only when reevaluating: an earlier child has decided, so the one left running is
        // cut short.
        if (i < _current) {
            _children[_current]->Abort();
        }
        _current = _children[i]->IsRunning() ? i : 0;
        return status;
    }
    _current = 0;
    return _goesOnAfter;
}

void CompositeTask::OnEnd()
{
    for (const auto& child : _children) {
        child->Abort();
    }
    _current = 0;
}

TaskStatus RepeatTask::OnUpdate()
{
    if (SequenceTask::OnUpdate() == TaskStatus::Running || Count == FOREVER) {
        return TaskStatus::Running;
    }
    // With Count 3, two finished rounds answer Running and the third Success; a failed round
    // counts too.
    return ++_rounds < Count ? TaskStatus::Running : TaskStatus::Success;
}

} // namespace Engine
