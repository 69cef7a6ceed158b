/*
 * Takes commits off the submitting thread. Submit merges changes into one queue under the mutex,
 * and the Work thread takes the whole queue and commits it with the mutex released. One condition
 * variable carries both the request to the worker and the idleness that Wait looks for, hence
 * notify_all.
 */
#include "engine/save/SaveWriter.h"

#include <system_error>

namespace Engine {

SaveWriter::~SaveWriter()
{
    if (!_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Submit(SaveChanges changes)
{
    {
        const std::lock_guard lock(_mutex);
        // A merge keeps what its target has, so the newer changes are the target.
        changes.merge(_queued);
        _queued = std::move(changes);
        if (_queued.empty()) {
            return;
        }
        _isRequested = true;
    }
    if (!_thread.joinable()) {
        _thread = std::thread(&SaveWriter::Work, this);
    }
    _changed.notify_all();
}

void SaveWriter::Wait()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isRequested && !_isWriting; });
}

std::error_code SaveWriter::Failure()
{
    const std::lock_guard lock(_mutex);
    return _failure;
}

void SaveWriter::Work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isRequested || _isStopping; });
        // A request outranks stopping, so the destructor's join returns only after the last
        // submission was attempted.
        if (!std::exchange(_isRequested, false)) {
            return;
        }
        SaveChanges changes = std::exchange(_queued, {});
        _isWriting = true;
        lock.unlock();

        std::error_code failure;
        try {
            _folder.Commit(changes);
        } catch (const std::system_error& error) {
            failure = error.code();
        }

        lock.lock();
        if (failure) {
            // Keys queued during the write are newer, and the merge keeps them. No request is
            // raised, so the retry waits for the next Submit, even an empty one.
            _queued.merge(changes);
        }
        _failure = failure;
        _isWriting = false;
        _changed.notify_all();
    }
}

} // namespace Engine
