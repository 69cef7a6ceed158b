/*
 * Gives each object a slot number and the generation that slot had at its creation, and ends that
 * identity by raising the slot's generation. A handle holds the old number, so its comparison then
 * fails for every copy of it. Freed slots are handed out again, last freed first.
 */
#include "engine/core/Object.h"

#include "engine/core/Format.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

namespace {

constexpr std::uint32_t EMPTY_SLOT_GENERATION = 1;

struct SlotTable {
    std::vector<std::uint32_t> Generations{EMPTY_SLOT_GENERATION};
    std::vector<std::uint32_t> FreeSlots;
};

/// Outlives every application, so that a handle from an earlier run can never match an object of a later one.
SlotTable& Slots()
{
    static auto* const table = new SlotTable();
    return *table;
}

} // namespace

const std::uint32_t* Handle::_generations = &EMPTY_SLOT_GENERATION;

MissingObjectError::MissingObjectError(std::string_view what) : std::runtime_error(Format("Missing object: {}", what))
{
}

void ThrowMissingObject(const std::type_info& pointerType)
{
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw MissingObjectError(name);
}

Object::Object()
{
    SlotTable& slots = Slots();
    if (slots.FreeSlots.empty()) {
        _handle._slot = static_cast<std::uint32_t>(slots.Generations.size());
        slots.Generations.push_back(0);
        // Growing the vector may move its storage, so the pointer that IsAlive reads through has
        // to be set again.
        Handle::_generations = slots.Generations.data();
    } else {
        _handle._slot = slots.FreeSlots.back();
        slots.FreeSlots.pop_back();
    }
    _handle._generation = slots.Generations[_handle._slot];
}

Object::~Object() { Retire(); }

void Object::Retire()
{
    // An object retired early reaches this again from its destructor; without the check its slot
    // would be freed twice.
    if (!_handle.IsAlive()) {
        return;
    }
    SlotTable& slots = Slots();
    ++slots.Generations[_handle._slot];
    slots.FreeSlots.push_back(_handle._slot);
}

} // namespace Engine
