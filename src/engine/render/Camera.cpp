/*
 * Keeps a list of the existing cameras, picks the main one from it, and converts points between
 * world, viewport and screen. The conversions rest on HalfExtent, the half width and height seen
 * at a distance, and the screen ones go through the viewport ones. Created and Destroyed maintain
 * the list that Main searches in order of creation.
 */
#include "engine/render/Camera.h"

#include "engine/core/Static.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

Static<std::vector<Camera*>> cameras;

/// Never zero, not even for a minimised window.
Vector2 ScreenSize()
{
    const Vector2 size = Application::Current().ScreenSize();
    return {std::max(size.X, 1.0f), std::max(size.Y, 1.0f)};
}

} // namespace

Ref<Camera> Camera::Main()
{
    for (Camera* camera : *cameras) {
        const auto stacksIt = [camera](const Camera* other) {
            return std::ranges::count(other->Stack, Ref(camera)) > 0;
        };
        // Its switches, not its hooks: the scene's other components ask for it while they are being created.
        const bool isOn = camera->IsEnabled() && camera->GetObject().IsActiveInHierarchy();
        // A camera found in another's Stack is passed over even if IsMain is still set on it,
        // since it is drawn as part of that other camera.
        if (camera->IsMain && isOn && std::ranges::none_of(*cameras, stacksIt)) {
            return camera;
        }
    }
    return nullptr;
}

Ref<Camera> Camera::FirstStackedOrMain()
{
    const Ref<Camera> main = Main();
    return main && !main->Stack.empty() ? main->Stack.front() : main;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    const Vector2 half = HalfExtent(local.Z);
    // In perspective the extent shrinks to nothing at the camera's own depth, so the division
    // below would fail. The middle of the view stands in for such points.
    if (half.Y == 0.0f) {
        return {0.5f, 0.5f, local.Z};
    }
    return {0.5f + 0.5f * local.X / half.X, 0.5f + 0.5f * local.Y / half.Y, local.Z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector2 half = HalfExtent(viewport.Z);
    const Vector3 local{(viewport.X * 2.0f - 1.0f) * half.X, (viewport.Y * 2.0f - 1.0f) * half.Y, viewport.Z};
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector2 size = ScreenSize();
    return Scale(WorldToViewportPoint(world), {size.X, size.Y, 1.0f});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector2 viewport = ScreenToViewportPoint({screen.X, screen.Y});
    return ViewportToWorldPoint({viewport.X, viewport.Y, screen.Z});
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const
{
    const Vector2 size = ScreenSize();
    return {screen.X / size.X, screen.Y / size.Y};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    // Starting on the near plane and aiming at the same pixel on the far plane serves both
    // projections: rays fan out in perspective and run parallel in orthographic.
    const Vector3 origin = ScreenToWorldPoint({screen.X, screen.Y, NearPlane});
    return {origin, (ScreenToWorldPoint({screen.X, screen.Y, FarPlane}) - origin).Normalized()};
}

float Camera::Aspect() const
{
    const Vector2 size = ScreenSize();
    return size.X / size.Y;
}

RenderView Camera::View(float aspect) const
{
    const float halfWidth = OrthographicSize * aspect;
    const Matrix projection = IsOrthographic ? Matrix::Orthographic(-halfWidth, halfWidth, -OrthographicSize,
                                                                    OrthographicSize, NearPlane, FarPlane)
                                             : Matrix::Perspective(FieldOfView, aspect, NearPlane, FarPlane);
    RenderView view = RenderView::From(GetTransform().Position(), GetTransform().Rotation(), projection);
    view.Layers = CullingMask;
    return view;
}

void Camera::Created() { cameras->push_back(this); }

// The list holds plain pointers, so a camera left in it would be dereferenced by Main after its
// end.
void Camera::Destroyed() { std::erase(*cameras, this); }

Vector2 Camera::HalfExtent(float distance) const
{
    // The tangent takes half the angle because this is half the height. At 40 degrees and distance
    // 10 it is 10 * tan(20°), about 3.64; an orthographic camera gives OrthographicSize at every
    // distance.
    const float height = IsOrthographic ? OrthographicSize : distance * std::tan(FieldOfView * 0.5f * DEG_TO_RAD);
    return {height * Aspect(), height};
}

} // namespace Engine
