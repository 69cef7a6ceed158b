#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Static.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Runs the routines and the timed calls, oldest first. Each ends with its owner. Private to this folder.
class Scheduler {
public:
    static Scheduler& Get() { return *_instance; }

    TaskHandle Start(Object& owner, Routine routine);
    /// On game time; with an interval it repeats.
    TaskHandle Call(Object& owner, float delay, std::optional<float> interval, std::function<void()> call);
    bool IsRunning(std::uint64_t id) const;
    void Stop(std::uint64_t id);
    void StopRoutines(const Object& owner);
    void StopCalls(const Object& owner);

    /// What waits for a time or a condition.
    void RunDue();
    /// What waits for that very moment of the frame.
    void RunWaitingFor(Wait::Kind moment);
    /// Frees the tasks that have ended. Only between callbacks.
    void Sweep();

private:
    struct Task {
        std::uint64_t Id = 0;
        Ref<Object> Owner; ///< Emptied to end the task.
        std::optional<Routine> Body;
        std::function<void()> Call;
        std::optional<float> Interval;
        Wait::Kind WaitsFor = Wait::Kind::GameTime;
        const Wait* Waiting = nullptr;
        double DueAt = 0.0;
        int EarliestFrame = 0;
    };

    Task& Add(Object& owner);
    Task* Find(std::uint64_t id) const;
    static bool IsDue(const Task& task);
    static void Resume(Task& task);
    static void MakeCall(Task& task);

    static inline Static<Scheduler> _instance;

    std::vector<std::unique_ptr<Task>> _tasks; ///< By rising id.
    std::uint64_t _lastId = 0;
};

} // namespace Engine
