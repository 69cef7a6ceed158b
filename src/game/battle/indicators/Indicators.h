#pragma once

#include "torvelin/process/ProcessCore.h"

namespace Engine {
class DecalProjector;
}

namespace Game {

/// A mark on the ground that lasts for a set time, or until its owner is gone or inactive.
class IndicatorCore : public Torvelin::ProcessCore {
public:
    Engine::Ref<Engine::DecalProjector> Projector;
    Engine::Ref<Engine::SceneObject> Owner;

    virtual void Initialize(float duration, float radius, Engine::Ref<Engine::SceneObject> owner) = 0;
    /// `radius` is the mark's whole width.
    void SetRadius(float radius);

protected:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

private:
    void OnProcessStart(Continuation continuation) override;
    void OnProcess() override;
    void OnProcessEnd() override;
};

/// The pooled circle where a thrown projectile will land.
class CircleIndicator final : public IndicatorCore {
public:
    void Initialize(float duration, float radius, Engine::Ref<Engine::SceneObject> owner) override;

private:
    void Activate() override {}
    void Deactivate() override;
};

} // namespace Game
