#pragma once

#include "engine/behaviour/BehaviourTask.h"

namespace Engine {

/// A task made of others, which it ticks in order for as long as they give one result.
class CompositeTask : public BehaviourTask {
public:
    /// Starts from the first child at every tick instead of going on with the running one, and cuts that one short when
    /// an earlier child decides. This is how a more urgent branch takes over.
    bool Reevaluates = false;

    template <std::derived_from<BehaviourTask> T>
    T& Add()
    {
        return static_cast<T&>(*_children.emplace_back(std::make_unique<T>()));
    }

protected:
    explicit CompositeTask(TaskStatus goesOnAfter) : _goesOnAfter(goesOnAfter) {}

    void OnAwake() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    std::vector<std::unique_ptr<BehaviourTask>> _children;
    TaskStatus _goesOnAfter;
    std::size_t _current = 0;
};

/// Succeeds when all its children have; fails with the first that fails.
class SequenceTask : public CompositeTask {
public:
    SequenceTask() : CompositeTask(TaskStatus::Success) {}
};

/// Succeeds with the first child that does; fails when all have failed.
class SelectorTask final : public CompositeTask {
public:
    SelectorTask() : CompositeTask(TaskStatus::Failure) {}
};

/// A sequence that starts over whatever its result, at most one round a tick, and succeeds after the last round.
class RepeatTask final : public SequenceTask {
public:
    static constexpr int FOREVER = -1;

    int Count = FOREVER;

private:
    void OnStart() override { _rounds = 0; }
    TaskStatus OnUpdate() override;

    int _rounds = 0;
};

} // namespace Engine
