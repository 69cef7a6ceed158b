/*
 * Keeps the single registry instance and hands out a reference to it.
 */
#include "engine/navigation/NavigationRegistry.h"

#include "engine/core/Static.h"

namespace Engine {

namespace {

Static<NavigationRegistry> instance;

} // namespace

NavigationRegistry& NavigationRegistry::Instance() { return *instance; }

} // namespace Engine
