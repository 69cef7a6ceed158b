#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class TaskStatus { Failure, Success, Running };

/// A value that the tasks of one tree share; copies name the same value. One that was never bound is the task's own.
template <class T>
class SharedVariable {
public:
    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

private:
    std::shared_ptr<T> _value = std::make_shared<T>();
};

/// A node of a behaviour tree. A run of a task is OnStart, OnUpdate once a tick until it stops running, then OnEnd.
class BehaviourTask : public Object {
public:
    BehaviourTask() = default;
    BehaviourTask(const BehaviourTask&) = delete;

    /// The tree's object; only from OnAwake on.
    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    bool IsRunning() const { return _isRunning; }

    void Wake(SceneObject& object);
    TaskStatus Tick();
    /// Ends the present run, if there is one.
    void Abort();

protected:
    /// Once, before the tree's first tick.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    /// Also when the run is cut short.
    virtual void OnEnd() {}

private:
    Ref<SceneObject> _object;
    bool _isRunning = false;
};

/// A leaf that does something, perhaps over many ticks.
class ActionTask : public BehaviourTask {};

/// A leaf that checks something.
class ConditionalTask : public BehaviourTask {
protected:
    static TaskStatus StatusOf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }
};

} // namespace Engine
