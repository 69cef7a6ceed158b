/*
 * Runs one game at a time through the current pointer, which the constructor claims and the
 * destructor gives back. RunFrame drives the world, the scheduler and the frame systems in a fixed
 * sequence that ends with the commit. SetFocus, SetPaused and Quit tell the components first and
 * fire OnSuspending after, so that what the hooks changed can still be written.
 */
#include "engine/scene/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/FrameSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

Application* current = nullptr;

} // namespace

DateTime DateTime::Now() { return Application::Current()._settings.WallClock(); }

Application::Application(ApplicationSettings settings) : _settings(std::move(settings))
{
    if (current != nullptr) {
        // Thrown before current is touched, and a failed constructor runs no destructor, so the
        // running application stays current.
        throw std::logic_error("An application is running already");
    }
    current = this;
    Random::Seed(_settings.Seed);
}

Application::~Application()
{
    Quit();
    OnSuspending.Clear();
    StaticBase::ReleaseAll();
    current = nullptr;
}

Application& Application::Current() { return Require(current, "Application"); }

void Application::RunFrame(float seconds)
{
    if (_isQuitting) {
        return;
    }
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();

    FrameClock::Get().BeginFrame(seconds);
    Input::BeginFrame();
    FrameSystem::RunStage(FrameStage::Gestures);
    world.RunStarts();
    RunPhysicsSteps();
    FrameSystem::RunStage(FrameStage::Interpolation);
    world.RunUpdates();
    scheduler.RunDue();
    FrameSystem::RunStage(FrameStage::Tweens);
    FrameSystem::RunStage(FrameStage::Animation);
    FrameSystem::RunStage(FrameStage::Rigs);
    // Again, so that nothing made during this frame is drawn before it has started.
    world.RunStarts();
    world.RunLateUpdates();
    FrameSystem::RunStage(FrameStage::Layout);
    FrameSystem::RunStage(FrameStage::Audio);
    FrameSystem::RunStage(FrameStage::Draw);
    scheduler.RunWaitingFor(Wait::Kind::EndOfFrame);
    world.FinishDestruction();
    SceneList::Get().EndFrame();
    // Last, so that changes made by the destruction and the scene list above still belong to this
    // frame's commit.
    FrameSystem::RunStage(FrameStage::Commit);
}

void Application::RunPhysicsSteps()
{
    // A long frame takes several steps and a short one none: 0.05 s unsimulated at 0.02 s a step
    // runs twice and keeps 0.01 s.
    while (FrameClock::Get().TakePhysicsStep()) {
        World::Get().RunFixedUpdates();
        FrameSystem::RunStage(FrameStage::PhysicsStep);
        Scheduler::Get().RunWaitingFor(Wait::Kind::PhysicsStep);
    }
}

void Application::ApplySceneChange() { SceneList::Get().ApplyChange(); }

void Application::SetFocus(bool hasFocus)
{
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) {
        return;
    }
    World::Get().SendFocus(hasFocus);
    if (!hasFocus) {
        Input::Push({PointerEvent::Kind::Cancel});
        Guarded(nullptr, [&] { OnSuspending.Invoke(); });
    }
}

void Application::SetPaused(bool isPaused)
{
    if (std::exchange(_isPaused, isPaused) == isPaused) {
        return;
    }
    World::Get().SendPause(isPaused);
    if (isPaused) {
        Guarded(nullptr, [&] { OnSuspending.Invoke(); });
    }
}

void Application::Quit()
{
    if (_isQuitting) {
        return;
    }
    SetFocus(false);
    _isQuitting = true;
    World::Get().SendQuit();
    World::Get().DestroyEverything();
    // SetFocus fires nothing when the focus was already gone, and the hooks since may have changed
    // state, so this fires regardless.
    Guarded(nullptr, [&] { OnSuspending.Invoke(); });
}

} // namespace Engine
