#include "engine/save/SavedState.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

Static<std::vector<SavedState*>> marked;

} // namespace

SavedState::~SavedState()
{
    // A Static owner may outlive the list.
    if (std::vector<SavedState*>* list = marked.IfCreated(); list != nullptr && _isMarked) {
        std::erase(*list, this);
    }
}

void SavedState::MarkChanged()
{
    if (!std::exchange(_isMarked, true)) {
        marked->push_back(this);
    }
}

void SavedState::WriteMarked()
{
    std::vector<SavedState*>* list = marked.IfCreated();
    // A writer may end another state, or mark one, so the list is read afresh at every step.
    for (std::size_t due = list ? list->size() : 0; due > 0 && !list->empty(); --due) {
        SavedState* state = list->front();
        list->erase(list->begin());
        state->_isMarked = false;
        Guarded(nullptr, state->_write);
    }
}

} // namespace Engine
