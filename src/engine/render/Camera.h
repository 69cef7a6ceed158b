#pragma once

#include "engine/core/Color.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A point of view along its object's forward direction. The conversions need no GL.
///
/// Screen points are pixels and viewport points run 0..1, both from the lower left corner; their z is the distance in
/// front of the camera, in world units.
class Camera final : public Component {
public:
    /// Switch it off on a camera that is stacked or feeds a LiveSprite.
    bool IsMain = true;
    float FieldOfView = 40.0f; ///< Degrees, from the bottom edge to the top.
    bool IsOrthographic = false;
    float OrthographicSize = 5.0f; ///< Half the height shown.
    float NearPlane = 0.5f;
    float FarPlane = 200.0f;
    LayerMask CullingMask = LayerMask::All();
    /// What shows behind everything when the scene has no sky.
    Color BackgroundColor = Color::Black();
    /// Cameras drawn over this one, in order. Each adds only the layers that this one leaves out.
    std::vector<Ref<Camera>> Stack;

    /// The enabled main camera that woke first; empty when there is none.
    static Ref<Camera> Main();
    /// The first camera stacked on the main camera, or the main camera when none is.
    static Ref<Camera> FirstStackedOrMain();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// The screen's width over its height.
    float Aspect() const;
    RenderView View(float aspect) const;

    int Order() const override { return -200; }

private:
    void Created() override;
    void Destroyed() override;

    /// Half the width and height seen at that distance.
    Vector2 HalfExtent(float distance) const;
};

} // namespace Engine
