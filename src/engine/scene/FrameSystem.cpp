#include "engine/scene/FrameSystem.h"

#include "engine/core/Log.h"

#include <array>
#include <vector>

namespace Engine {

namespace {

/// Not a Static: a host's systems may outlive the application, and each system takes itself off the list.
std::vector<FrameSystem*>& SystemsAt(FrameStage stage)
{
    static std::array<std::vector<FrameSystem*>, static_cast<std::size_t>(FrameStage::Commit) + 1> systems;
    return systems[static_cast<std::size_t>(stage)];
}

} // namespace

FrameSystem::FrameSystem(FrameStage stage) : _stage(stage) { SystemsAt(stage).push_back(this); }

FrameSystem::~FrameSystem() { std::erase(SystemsAt(_stage), this); }

void FrameSystem::RunStage(FrameStage stage)
{
    const std::vector<FrameSystem*>& systems = SystemsAt(stage);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        Guarded(nullptr, [&] { systems[i]->Run(); });
    }
}

} // namespace Engine
