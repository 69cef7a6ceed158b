#pragma once

#include "engine/save/SaveFolder.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace Engine {

/// Commits to a SaveFolder on a thread of its own. Changes that queue up behind a slow or failed write are merged, so
/// the disk always holds the state at the end of some whole submission.
class SaveWriter {
public:
    explicit SaveWriter(SaveFolder& folder) : _folder(folder) {}
    /// Waits for what was submitted.
    ~SaveWriter();

    /// Also tries again whatever failed before.
    void Submit(SaveChanges changes);
    /// Returns when the thread is idle; the folder is then the caller's until the next Submit.
    void Wait();
    /// What went wrong in the last attempt, or nothing. Cheap enough for every frame.
    std::error_code Failure();

private:
    void Work();

    SaveFolder& _folder;
    std::mutex _mutex;
    std::condition_variable _changed;
    SaveChanges _queued;
    std::error_code _failure;
    bool _isRequested = false;
    bool _isWriting = false;
    bool _isStopping = false;
    std::thread _thread; ///< Started by the first submission.
};

} // namespace Engine
