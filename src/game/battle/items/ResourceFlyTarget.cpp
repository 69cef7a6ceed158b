/*
 * Each frame converts the HUD element's position to viewport coordinates with the UI camera, then
 * places the object at that viewport point of the main camera, moved DistanceFromCamera further
 * along its view.
 */
#include "game/battle/items/ResourceFlyTarget.h"

#include "engine/render/Camera.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

void ResourceFlyTarget::Created()
{
    _mainCamera = Camera::Main();
    _uiCamera = Camera::FirstStackedOrMain();
}

void ResourceFlyTarget::Update()
{
    const Vector3 viewport = _uiCamera->WorldToViewportPoint(Require(UiTargetRef, "UiTargetRef").Value()->Position());
    GetTransform().SetPosition(_mainCamera->ViewportToWorldPoint(viewport) +
                               _mainCamera->GetTransform().Forward() * DistanceFromCamera);
}

} // namespace Game
