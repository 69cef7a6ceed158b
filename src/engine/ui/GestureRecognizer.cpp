/*
 * Lists event systems as they are created and drops the destroyed ones at each query, so an empty
 * list means there are none and gestures are on.
 */
#include "engine/ui/GestureRecognizer.h"

#include "engine/core/Static.h"

namespace Engine {

namespace {

Static<std::vector<Ref<InputEventSystem>>> eventSystems;

} // namespace

void InputEventSystem::Created() { eventSystems->emplace_back(*this); }

bool InputEventSystem::AreGesturesOn()
{
    std::erase_if(*eventSystems, [](const auto& system) { return !system; });
    return eventSystems->empty() ||
           std::ranges::any_of(*eventSystems, [](const auto& system) { return system->IsActiveAndEnabled(); });
}

} // namespace Engine
