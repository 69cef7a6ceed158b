/*
 * Flattens trees of blocks into one list in drawing order, giving each block a pixel rectangle, a
 * clip and a tint. A projection is built first; the walk from the root then hands clip and tint
 * down by value, so a mask reaches its descendants but not its siblings. Entries pile up over
 * several calls until the list is cleared.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/Application.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

/// Pixels by which rounding may leave a full-screen block short.
constexpr float COVER_TOLERANCE = 0.1f;

bool Covers(const DrawList::Entry& entry, const Rect& area)
{
    // Bounds enclose a turned block loosely, so they prove cover only when it is upright.
    return entry.IsUpright() && entry.Tint.A >= 1.0f && entry.Bounds.Contains(area) && entry.Clip.Contains(area) &&
           entry.Block->IsOpaque();
}

} // namespace

Rect ScreenContentRect()
{
    const Vector2 pixels = Application::Current().ScreenSize();
    return Rect::Around(pixels * 0.5f, {std::min(pixels.X, pixels.Y * ScreenSpace::MAX_ASPECT), pixels.Y});
}

UiProjection UiProjection::OfScreens()
{
    const Vector2 pixels = Application::Current().ScreenSize();
    // Clip space is 2 wide: at 2 pixels per unit on 1000 pixels the scale is 0.004, and x = 250
    // lands on 1, the right edge.
    const float scale = 2.0f * ScreenSpace::PixelsPerUnit();
    return {Matrix::Compose({}, {}, {scale / pixels.X, scale / pixels.Y, 0.0f}), pixels};
}

UiProjection UiProjection::OfWorldRoot(const UiBlock& root, const RenderView& view)
{
    const Vector2 pixels = Application::Current().ScreenSize();
    const Ref<WorldSpace> placement = root.GetComponent<WorldSpace>();
    if (!placement || !placement->FacesCamera) {
        return {view.ViewProjection, pixels};
    }
    // Turned only for drawing, so that a run without a picture never touches the transforms.
    const Quaternion turn = view.Rotation * root.GetTransform().Rotation().Inverse();
    const Vector3 pivot = root.GetTransform().Position();
    // Turns the whole tree about the root's position: the offset pivot - turn * pivot leaves the
    // pivot itself where it was.
    return {view.ViewProjection * Matrix::Compose(pivot - turn * pivot, turn, Vector3::One()), pixels};
}

Rect ProjectRect(const Matrix& toClip, const Rect& area, Vector2 screenPixels)
{
    const auto& m = toClip.Values;
    Rect rect = Rect::Nothing();
    for (const Vector2 p : area.Corners()) {
        const float w = m[3] * p.X + m[7] * p.Y + m[15];
        // One corner at or behind the camera empties the whole rectangle, since dividing by such a
        // w is meaningless. Negating the test also catches NaN.
        if (!(w > 0.0f)) {
            return {};
        }
        const Vector2 clip{m[0] * p.X + m[4] * p.Y + m[12], m[1] * p.X + m[5] * p.Y + m[13]};
        rect.Include(Scale(clip / w + Vector2{1, 1}, screenPixels * 0.5f));
    }
    return rect;
}

bool DrawList::AddScreens()
{
    const std::ptrdiff_t first = std::ssize(_entries);
    const UiProjection projection = UiProjection::OfScreens();
    const Rect content = ScreenContentRect();
    for (ScreenSpace* screen : UiSystem::Get().Screens()) {
        Add(*screen, projection, content, Color::White());
    }
    const Rect area = content.Grown(-COVER_TOLERANCE);
    // Searched from the front, so the first hit hides the most. With first at 2 and a hit at 5,
    // entries 2 to 4 go; those from earlier calls stay.
    for (std::ptrdiff_t index = std::ssize(_entries) - 1; index >= first; --index) {
        if (Covers(_entries[index], area)) {
            _entries.erase(_entries.begin() + first, _entries.begin() + index);
            return true;
        }
    }
    return false;
}

void DrawList::AddTree(UiBlock& root, const UiProjection& projection)
{
    Add(root, projection, {{}, projection.Pixels}, Color::White());
}

void DrawList::Add(UiBlock& block, const UiProjection& projection, Rect clip, Color tint)
{
    const Matrix toClip = projection.WorldToClip * block.GetTransform().WorldMatrix();
    const Rect bounds = ProjectRect(toClip, Rect::Around({}, UiSystem::SizeOf(block)), projection.Pixels);
    if (const ClipMask* mask = block.Mask()) {
        tint = tint * mask->Tint;
        clip = mask->Clip ? clip.Intersection(bounds) : clip;
        // Leaving here skips the whole subtree, which would inherit this clip and tint.
        if (clip.IsEmpty() || tint.A <= 0.0f) {
            return;
        }
    }
    _entries.push_back({&block, toClip, bounds, clip, tint});
    for (UiBlock* child : block.ChildBlocks()) {
        Add(*child, projection, clip, tint);
    }
}

} // namespace Engine
