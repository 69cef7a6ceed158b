#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// State that its owner keeps in memory and writes to the SaveStore itself. Marking it changed has the store call the
/// writer once, at the end of the frame and ahead of the commit, so that all that one frame changed reaches the disk
/// together. Main thread only.
class SavedState {
public:
    /// `write` saves the owner's keys.
    explicit SavedState(std::function<void()> write) : _write(std::move(write)) {}
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState();

    void MarkChanged();

    /// Calls the writer of every marked state, the first marked first; a state marked meanwhile waits for the next
    /// call. The save store calls it ahead of every commit.
    static void WriteMarked();

private:
    std::function<void()> _write;
    bool _isMarked = false;
};

/// The SavedState of an owner whose state is static: an Engine::Static builds its value without arguments.
template <void (*Write)()>
class StaticSavedState : public SavedState {
public:
    StaticSavedState() : SavedState(Write) {}
};

} // namespace Engine
