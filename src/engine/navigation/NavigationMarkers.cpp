/*
 * Keeps the registry's lists in step with the enabled cutters and links. Cutters also queue
 * themselves whenever they are enabled, moved or disabled, and NavigationGraph::Update works that
 * queue off.
 */
#include "engine/navigation/NavigationMarkers.h"

#include "engine/navigation/NavigationRegistry.h"

namespace Engine {

namespace {

void NoteChange(NavigationCutter& cutter)
{
    // A graph that loads later reads every cutter anyway.
    NavigationRegistry& registry = NavigationRegistry::Instance();
    if (!registry.Graphs.empty()) {
        registry.ChangedCutters.emplace_back(cutter);
    }
}

} // namespace

void NavigationCutter::Enabled()
{
    NavigationRegistry::Instance().Cutters.push_back(this);
    GetTransform().OnMoved.Connect(*this, [this] { NoteChange(*this); });
    NoteChange(*this);
}

void NavigationCutter::Disabled()
{
    std::erase(NavigationRegistry::Instance().Cutters, this);
    GetTransform().OnMoved.Disconnect(*this);
    // Queued although it is going: this is how the graph learns to drop its cut.
    NoteChange(*this);
}

void NavigationLink::Enabled() { NavigationRegistry::Instance().Links.push_back({this}); }

void NavigationLink::Disabled()
{
    std::erase_if(NavigationRegistry::Instance().Links,
                  [this](const AnchoredLink& entry) { return entry.Link == this; });
}

} // namespace Engine
