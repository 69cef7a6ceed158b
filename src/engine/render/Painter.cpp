/*
 * Lists painters in order of construction until they are destroyed; All returns a copy, which
 * later arrivals and departures leave unchanged.
 */
#include "engine/render/Painter.h"

#include "engine/core/Static.h"

#include <vector>

namespace Engine {

namespace {

Static<std::vector<Painter*>> painters;

} // namespace

Painter::Painter() { painters->push_back(this); }

Painter::~Painter()
{
    if (std::vector<Painter*>* all = painters.IfCreated()) {
        std::erase(*all, this);
    }
}

std::vector<Painter*> Painter::All() { return *painters; }

} // namespace Engine
