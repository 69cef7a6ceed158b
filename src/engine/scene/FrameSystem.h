#pragma once

namespace Engine {

/// The places in a frame where the engine's systems run, in order. Application::RunFrame shows what lies between.
enum class FrameStage { Gestures, PhysicsStep, Interpolation, Tweens, Animation, Rigs, Layout, Audio, Draw, Commit };

/// A system that runs at one stage of every frame for as long as it lives. Most are held in a Static, so they begin
/// with their first user and a game pays only for what it uses.
class FrameSystem {
public:
    explicit FrameSystem(FrameStage stage);
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;
    virtual ~FrameSystem();

    /// Runs the systems of one stage, oldest first.
    static void RunStage(FrameStage stage);

private:
    virtual void Run() = 0;

    FrameStage _stage;
};

} // namespace Engine
