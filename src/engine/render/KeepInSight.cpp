/*
 * Holds plain pointers to the components that are enabled now: Enabled appends one, Disabled
 * erases it, and the list owns none of them.
 */
#include "engine/render/KeepInSight.h"

#include "engine/core/Static.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

Static<std::vector<KeepInSight*>> enabledSights;

} // namespace

const std::vector<KeepInSight*>& KeepInSight::AllEnabled() { return *enabledSights; }

Vector3 KeepInSight::Middle() const { return GetTransform().Position() + Vector3::Up() * Height; }

void KeepInSight::Enabled() { enabledSights->push_back(this); }

void KeepInSight::Disabled() { std::erase(*enabledSights, this); }

} // namespace Engine
