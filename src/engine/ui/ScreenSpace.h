#pragma once

#include "engine/ui/UiBlock.h"

namespace Engine {

class Camera;

/// The root block of a screen: 2688 units high whatever the window, and as wide as the window's shape makes it, up to
/// 3:4. It stands at the world's origin, so a block's world position is in units from the middle of the screen.
class ScreenSpace final : public UiBlock {
public:
    static constexpr Vector2 REFERENCE_SIZE{1242, 2688};
    static constexpr float MAX_ASPECT = 3.0f / 4.0f;

    int SortOrder = 0; ///< A higher root lies over a lower one; among equals, the one enabled later.

    /// The size of every root.
    static Vector2 SizeInUnits();
    static float PixelsPerUnit();
    static Vector2 WorldToScreen(Vector3 world);
    static Vector3 ScreenToWorld(Vector2 pixels);

    /// The camera whose conversions fit the roots. It draws nothing; stack it on the main camera for those who look
    /// for it there. Made on first use, and gone with the scene.
    static Camera& UiCamera();

private:
    void Created() override;
    bool IsAlwaysRoot() const override { return true; }
};

/// How the tree of blocks that begins on this object stands in the 3D scene. Any root block that is no ScreenSpace is
/// drawn there, one UI unit to a unit of its transform, so scale it; without this component it lies as it is turned and
/// nearer things hide it. Such blocks take no touches.
class WorldSpace final : public Component {
public:
    bool FacesCamera = true;
    bool DrawsOnTop = true; ///< Nothing in the scene hides it.
    int SortOrder = 0;      ///< A higher one is drawn over a lower one; among equals the nearer is.
};

} // namespace Engine
