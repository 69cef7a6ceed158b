/*
 * Runs the fixed physics step over one shared collision world and, at a separate frame stage,
 * shows characters and bodies at a fraction between steps, both through the single static
 * instance.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Static.h"
#include "engine/physics/CharacterBody.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

Static<PhysicsSystem> instance;

} // namespace

PhysicsSystem& PhysicsSystem::Instance() { return *instance; }

void PhysicsSystem::Run()
{
    const float seconds = Time::FixedDelta();
    World.NoticeLayerChanges();
    for (CharacterBody* character : Characters) {
        character->Step(seconds);
    }
    Simulation.Step(seconds);

    World.CatchUp();
    // Contacts are updated once characters and bodies have moved, before ForgetMoves, and
    // delivered last.
    Contacts.Update(World);
    World.ForgetMoves();
    Contacts.Deliver();
}

void PhysicsSystem::Interpolation::Run()
{
    PhysicsSystem& physics = Instance();
    const float fraction = Time::StepFraction();
    for (CharacterBody* character : physics.Characters) {
        character->Interpolate(fraction);
    }
    physics.Simulation.Interpolate(fraction);
    physics.World.FinishPlacing();
}

} // namespace Engine
