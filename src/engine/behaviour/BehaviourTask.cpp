/*
 * Brackets each run of a task with OnStart and OnEnd by means of one flag.
 */
#include "engine/behaviour/BehaviourTask.h"

namespace Engine {

void BehaviourTask::Wake(SceneObject& object)
{
    _object = object;
    OnAwake();
}

TaskStatus BehaviourTask::Tick()
{
    if (!std::exchange(_isRunning, true)) {
        OnStart();
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) {
        Abort();
    }
    return status;
}

void BehaviourTask::Abort()
{
    // The flag falls before OnEnd, so aborting again from there does nothing.
    if (std::exchange(_isRunning, false)) {
        OnEnd();
    }
}

} // namespace Engine
