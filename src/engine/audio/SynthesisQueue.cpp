/*
 * Runs synthesis and upload on one worker thread, fed by a deque of waiting recipes and emptied
 * through a deque of finished results. One mutex guards both deques, and the worker lets go of it
 * while it makes a sound.
 */
#include "engine/audio/SynthesisQueue.h"

#include <algorithm>

namespace Engine {

SynthesisQueue::SynthesisQueue(Uploader upload)
    : _upload(std::move(upload)), _worker([this](const std::stop_token& stop) { Work(stop); })
{
}

void SynthesisQueue::Add(Recipe recipe)
{
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(recipe));
    _hasWork.notify_one();
}

void SynthesisQueue::Hurry(const Recipe& recipe)
{
    const std::lock_guard lock(_mutex);
    if (const auto found = std::ranges::find(_waiting, recipe); found != _waiting.end()) {
        // The others keep their order: hurrying C in A, B, C gives C, A, B.
        std::rotate(_waiting.begin(), found, found + 1);
    }
}

std::optional<SynthesisQueue::Result> SynthesisQueue::TakeResult()
{
    const std::lock_guard lock(_mutex);
    if (_finished.empty()) {
        return std::nullopt;
    }
    Result result = std::move(_finished.front());
    _finished.pop_front();
    return result;
}

void SynthesisQueue::Work(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    // The wait still answers true after a stop request if recipes are waiting, so the stop is
    // tested separately.
    while (_hasWork.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        Recipe recipe = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        const unsigned buffer = _upload(Synthesise(*recipe));
        lock.lock();
        _finished.push_back({std::move(recipe), buffer});
    }
}

} // namespace Engine
