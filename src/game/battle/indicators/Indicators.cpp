/*
 * Runs ground marks as timed processes: Initialize stores owner, size and duration before
 * starting, and the end of the process deactivates the mark, which for the circle means a return
 * to the pool.
 */
#include "game/battle/indicators/Indicators.h"

#include "engine/render/DecalProjector.h"
#include "engine/scene/Pool.h"

namespace Game {

using namespace Engine;

void IndicatorCore::SetRadius(float radius) { Projector->Size = {radius, radius, Projector->Size.Z}; }

void IndicatorCore::OnProcessStart(Continuation continuation)
{
    continuation();
    Activate();
}

void IndicatorCore::OnProcess()
{
    // A null owner counts as gone too, so a mark needs a living owner to last.
    if (!Owner || !Owner->IsActiveInHierarchy()) {
        ForceStopProcessing();
        Deactivate();
    }
}

void IndicatorCore::OnProcessEnd() { Deactivate(); }

void CircleIndicator::Initialize(float duration, float radius, Ref<SceneObject> owner)
{
    Owner = owner;
    SetRadius(radius);
    SetDuration(duration);
    StartProcessing();
}

void CircleIndicator::Deactivate() { Pool::Despawn(GetObject()); }

} // namespace Game
