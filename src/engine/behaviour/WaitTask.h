#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "engine/scene/Time.h"

namespace Engine {

/// Runs for a while, and so keeps the less urgent branches from undoing what its own has begun.
class WaitTask final : public ActionTask {
public:
    float Duration = 1.0f; ///< Seconds of game time.

private:
    void OnStart() override { _endTime = Time::Now() + Duration; }
    TaskStatus OnUpdate() override { return Time::Now() < _endTime ? TaskStatus::Running : TaskStatus::Success; }

    float _endTime = 0.0f;
};

} // namespace Engine
