#pragma once

#include "engine/audio/Synthesiser.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {

/// Synthesises recipes on a thread of its own, so that no frame waits for a sound.
class SynthesisQueue {
public:
    using Recipe = std::shared_ptr<const SoundRecipe>;

    struct Result {
        Recipe Source;
        SoundSamples Samples;
    };

    SynthesisQueue();

    void Add(Recipe recipe);
    /// Moves a recipe that still waits to the front.
    void Hurry(const Recipe& recipe);
    /// One finished sound, if there is any.
    std::optional<Result> TakeResult();

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<Recipe> _waiting;
    std::deque<Result> _finished;
    std::jthread _worker; ///< Last, so that it is joined before the rest goes.
};

} // namespace Engine
