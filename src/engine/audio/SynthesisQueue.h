#pragma once

#include "engine/audio/Synthesiser.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {

/// Synthesises recipes and hands them to the device on a thread of its own, so that no frame waits for either.
class SynthesisQueue {
public:
    using Recipe = std::shared_ptr<const SoundRecipe>;
    /// Answers the device's buffer that now holds the samples.
    using Uploader = std::function<unsigned(const SoundSamples&)>;

    struct Result {
        Recipe Source;
        unsigned Buffer = 0;
    };

    explicit SynthesisQueue(Uploader upload);

    void Add(Recipe recipe);
    /// Moves a recipe that still waits to the front.
    void Hurry(const Recipe& recipe);
    /// One finished sound, if there is any.
    std::optional<Result> TakeResult();
    /// Waits for the sound in hand, and makes no more.
    void Stop() { _worker = {}; }

private:
    void Work(const std::stop_token& stop);

    Uploader _upload;
    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<Recipe> _waiting;
    std::deque<Result> _finished;
    std::jthread _worker; ///< Last, so that it is joined before the rest goes.
};

} // namespace Engine
