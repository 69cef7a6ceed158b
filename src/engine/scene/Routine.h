#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep, Condition };

    Kind What = Kind::GameTime;
    float Duration = 0.0f;
    std::function<bool()> IsOver;
};

/// Game time. Zero or less resumes on the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
inline Wait NextFrame() { return Seconds(0.0f); }
/// After this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0.0f, {}}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0.0f, {}}; }
/// Asked once a frame, from the next one on.
inline Wait Until(std::function<bool()> isOver) { return {Wait::Kind::Condition, 0.0f, std::move(isOver)}; }

/// A coroutine that waits across frames; Component::StartRoutine runs it. It may `co_await` a Wait or another Routine.
/// Write it as a member function that takes its arguments by value: references and lambda captures do not live on.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;
        Routine* Inner = nullptr; ///< The routine it waits for; lives in this coroutine's frame.
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait)
        {
            Waiting = wait;
            return {};
        }

        std::suspend_always await_transform(Routine&& inner)
        {
            Inner = &inner;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine();

    /// Runs on to the next wait and returns it, or null at the end. Throws what the routine threw.
    const Wait* Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Names a running routine or a pending timed call. Harmless when empty or finished.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : _id(id) {}

    bool IsRunning() const;
    void Stop();

private:
    std::uint64_t _id = 0;
};

} // namespace Engine
