/*
 * Spawns pooled bursts of icons on the screen overlay and keeps them aimed at a shared target. A
 * source in the world is first projected through the main camera, and then takes the same route as
 * a position already given in viewport coordinates. Each icon follows its FlyTarget value, so a
 * target that changes later still reaches the emitter.
 */
#include "torvelin/hud/FlyingIcons.h"

#include "engine/effects/UiParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "torvelin/hud/ScreenEffects.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void FlyingUiIcon::Created()
{
    Require(FlyTarget, "FlyTarget").OnValueChanged.Connect(*this, &FlyingUiIcon::UpdateFlyTarget);
    // Picks up a target that is already set; the connection above serves the changes after it.
    UpdateFlyTarget();
}

Ref<FlyingUiIcon> FlyingUiIcon::Spawn(int count, const Transform& positionSource) const
{
    return FlyingIcons::Spawn(count, GetObject().Origin(), positionSource);
}

Ref<FlyingUiIcon> FlyingUiIcon::Spawn(int count, Vector2 viewportPosition) const
{
    return FlyingIcons::Spawn(count, GetObject().Origin(), viewportPosition);
}

void FlyingUiIcon::UpdateFlyTarget()
{
    if (const Ref<Transform> target = Require(FlyTarget, "FlyTarget").Value()) {
        SetFlyTarget(target);
    }
}

void FlyingUiIcon::SetFlyTarget(Ref<Transform> target) { Emitter->AttractorTarget = target; }

// A request for 40 gives a burst of 15, while smaller counts pass unchanged.
void FlyingUiIcon::SetCount(int count) { Emitter->BurstCount = std::min(count, MAX_PARTICLE_COUNT); }

void FlyingUiIcon::SetIcon(const Sprite* icon) { Emitter->Icon = icon; }

void FlyingUiIcon::Despawn() { Pool::Despawn(GetObject()); }

Ref<FlyingUiIcon> FlyingIcons::Spawn(int count, const Prefab& icon, const Transform& source)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const Vector3 viewport = camera->WorldToViewportPoint(source.Position());
    // The depth is dropped, since the overlay needs only the two screen shares.
    return Spawn(count, icon, Vector2{viewport.X, viewport.Y});
}

Ref<FlyingUiIcon> FlyingIcons::Spawn(int count, const Prefab& icon, Vector2 viewPortPosition)
{
    if (!Camera::Main()) {
        return nullptr;
    }
    const UiBlock& overlay = *ScreenEffects::Instance()->GetComponent<UiBlock>();
    Transform& parent = overlay.GetTransform();
    const SceneObject& burst = Pool::Spawn(icon, parent.Position(), Quaternion::Identity(), &parent);
    const Ref<FlyingUiIcon> spawned = burst.GetComponent<FlyingUiIcon>();
    spawned->SetCount(count);
    // Viewport positions count from the bottom left, so the block is anchored there and the shares
    // are scaled to the overlay's size. On an overlay of 1920 by 1080, (0.5, 0.25) becomes (960,
    // 270).
    burst.GetComponent<UiBlock>()
        ->SetAnchor(Align::BottomLeft)
        .SetPosition(Scale(overlay.CalculatedSize(), viewPortPosition));
    return spawned;
}

} // namespace Torvelin
