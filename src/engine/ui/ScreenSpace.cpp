#include "engine/ui/ScreenSpace.h"

#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

/// How far in front of the UI camera the blocks stand. It is their depth when they are carried over to a 3D camera, so
/// it lies well past any near plane.
constexpr float CAMERA_DISTANCE = 30.0f;

Static<Ref<Camera>> uiCamera;

Vector2 ScreenPixels() { return Application::Current().ScreenSize(); }

} // namespace

float ScreenSpace::PixelsPerUnit() { return std::max(ScreenPixels().Y, 1.0f) / REFERENCE_SIZE.Y; }

Vector2 ScreenSpace::SizeInUnits()
{
    return {std::min(ScreenPixels().X / PixelsPerUnit(), REFERENCE_SIZE.Y * MAX_ASPECT), REFERENCE_SIZE.Y};
}

Vector2 ScreenSpace::WorldToScreen(Vector3 world)
{
    return Vector2{world.X, world.Y} * PixelsPerUnit() + ScreenPixels() * 0.5f;
}

Vector3 ScreenSpace::ScreenToWorld(Vector2 pixels)
{
    const Vector2 units = (pixels - ScreenPixels() * 0.5f) / PixelsPerUnit();
    return {units.X, units.Y, 0.0f};
}

Camera& ScreenSpace::UiCamera()
{
    if (!*uiCamera) {
        Build("UiCamera", [](SceneObject& object) {
            object.GetTransform().SetLocalPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
            Camera& camera = object.Add<Camera>();
            camera.IsMain = false;
            camera.IsOrthographic = true;
            camera.OrthographicSize = REFERENCE_SIZE.Y * 0.5f;
            camera.CullingMask = {};
            *uiCamera = camera;
        });
    }
    return **uiCamera;
}

void ScreenSpace::Created()
{
    SetSize(Length::Percent(1.0f), Length::Percent(1.0f));
    UiBlock::Created();
}

} // namespace Engine
