#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/FrameSystem.h"

namespace Engine {

class CharacterBody;

/// The physics of the running application, for the physics' own classes. One step moves the characters, then the
/// simulated bodies, and then reports the contacts.
class PhysicsSystem final : private FrameSystem {
public:
    CollisionWorld World;
    Engine::Contacts Contacts;
    Engine::Simulation Simulation{World};
    std::vector<CharacterBody*> Characters;

    PhysicsSystem() : FrameSystem(FrameStage::PhysicsStep) {}

    static PhysicsSystem& Instance();

private:
    /// Shows the bodies between their last two steps.
    class Interpolation final : private FrameSystem {
    public:
        Interpolation() : FrameSystem(FrameStage::Interpolation) {}

    private:
        void Run() override;
    };

    void Run() override;

    Interpolation _interpolation;
};

} // namespace Engine
