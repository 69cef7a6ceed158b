/*
 * Keeps a list of tasks, each a routine or a plain call, and advances them as the frame loop asks.
 * After a resume, the wait that the routine hands back decides whether RunDue or RunWaitingFor
 * picks it up next. A task ends when its Owner is emptied; its entry stays in the list until
 * Sweep, so the loops can go on by index while callbacks start and stop tasks.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace Engine {

TaskHandle Scheduler::Start(Object& owner, Routine routine)
{
    Task& task = Add(owner);
    task.Body.emplace(std::move(routine));
    // The first stretch of the routine runs here, before the caller has its handle. If it ends
    // without waiting, the handle names a task that has already ended.
    Resume(task);
    return TaskHandle(task.Id);
}

TaskHandle Scheduler::Call(Object& owner, float delay, std::optional<float> interval, std::function<void()> call)
{
    Task& task = Add(owner);
    task.Call = std::move(call);
    task.Interval = interval;
    task.DueAt = FrameClock::Get().GameTime + delay;
    return TaskHandle(task.Id);
}

bool Scheduler::IsRunning(std::uint64_t id) const
{
    const Task* task = Find(id);
    return task && task->Owner;
}

void Scheduler::Stop(std::uint64_t id)
{
    if (Task* task = Find(id)) {
        task->Owner = nullptr;
    }
}

void Scheduler::StopRoutines(const Object& owner)
{
    for (const auto& task : _tasks) {
        if (task->Body && task->Owner == &owner) {
            task->Owner = nullptr;
        }
    }
}

void Scheduler::StopCalls(const Object& owner)
{
    for (const auto& task : _tasks) {
        if (!task->Body && task->Owner == &owner) {
            task->Owner = nullptr;
        }
    }
}

void Scheduler::RunDue()
{
    // The count is taken once, so tasks added by a callback wait for the next pass. Adding may
    // move the vector's storage, hence the index; the tasks themselves stay put on the heap.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (!task.Owner) {
            continue;
        }
        // A condition that throws ends its routine, like any other error in it.
        const Ref<Object> owner = task.Owner;
        // Stays empty if the check throws, which tells failure apart from "not yet".
        std::optional<bool> isDue;
        Guarded(owner.Get(), [&] { isDue = IsDue(task); });
        if (!isDue) {
            task.Owner = nullptr;
        } else if (*isDue && task.Owner) {
            task.Body ? Resume(task) : MakeCall(task);
        }
    }
    Sweep();
}

void Scheduler::RunWaitingFor(Wait::Kind moment)
{
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->Owner && _tasks[i]->WaitsFor == moment) {
            Resume(*_tasks[i]);
        }
    }
}

void Scheduler::Sweep()
{
    // Freeing a routine runs the destructors of its locals, which may come back here; so the list is settled first.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : _tasks) {
        if (!task->Owner) {
            ended.push_back(std::move(task));
        }
    }
    if (!ended.empty()) {
        // Moved-out entries are null. Erasing them keeps the order that Find's binary search
        // needs, and it precedes the freeing of `ended` on return.
        std::erase(_tasks, nullptr);
    }
}

Scheduler::Task& Scheduler::Add(Object& owner)
{
    Task& task = *_tasks.emplace_back(std::make_unique<Task>());
    task.Id = ++_lastId;
    task.Owner = owner;
    return task;
}

Scheduler::Task* Scheduler::Find(std::uint64_t id) const
{
    const auto task = std::ranges::lower_bound(_tasks, id, {}, [](const auto& entry) { return entry->Id; });
    return task != _tasks.end() && (*task)->Id == id ? task->get() : nullptr;
}

bool Scheduler::IsDue(const Task& task)
{
    const FrameClock& clock = FrameClock::Get();
    if (clock.FrameCount < task.EarliestFrame) {
        return false;
    }
    switch (task.WaitsFor) {
    case Wait::Kind::GameTime:
        // The negated comparison makes a NaN due time count as due instead of waiting for ever.
        return !(clock.GameTime + FrameClock::TOLERANCE < task.DueAt);
    case Wait::Kind::RealTime:
        return !(clock.RealTime + FrameClock::TOLERANCE < task.DueAt);
    case Wait::Kind::Condition:
        return task.Waiting->IsOver();
    default:
        return false;
    }
}

void Scheduler::Resume(Task& task)
{
    task.Waiting = nullptr;
    Guarded(task.Owner.Get(), [&] { task.Waiting = task.Body->Resume(); });
    // Null if the body gave no further wait, or if it threw, since Waiting was cleared beforehand.
    if (task.Waiting == nullptr) {
        task.Owner = nullptr;
        return;
    }
    const FrameClock& clock = FrameClock::Get();
    task.WaitsFor = task.Waiting->What;
    task.DueAt = (task.WaitsFor == Wait::Kind::RealTime ? clock.RealTime : clock.GameTime) + task.Waiting->Duration;
    // A routine resumed in frame 10 is next due in frame 11 at the earliest, so a wait of zero
    // seconds still lets a frame pass.
    task.EarliestFrame = clock.FrameCount + 1;
}

void Scheduler::MakeCall(Task& task)
{
    const Object* owner = task.Owner.Get();
    if (task.Interval) {
        // Counts from the last due time, not from now, so lateness does not add up: due at 1.0 and
        // run at 1.02 with an interval of 0.5, it is next due at 1.5.
        task.DueAt += *task.Interval;
    } else {
        task.Owner = nullptr;
    }
    Guarded(owner, task.Call);
}

} // namespace Engine
