/*
 * Answers which block a screen point touches and what is visible on screen. Touches walk the
 * screens' block trees from the front, while the lists of texts and tappable blocks come from
 * freshly built draw lists, whose entries carry a clip and a tint. These queries flush the
 * UiSystem first, because the walk reads sizes and transforms as they stand.
 */
#include "engine/ui/UiQueries.h"

#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/TransitionGuard.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine::UiQueries {

namespace {

/// Below this a text counts as transparent.
constexpr float FAINTEST_ALPHA = 0.01f;

template <class T>
bool HasEnabled(const UiBlock& block)
{
    const Ref<T> component = block.GetComponent<T>();
    return component && component->IsActiveAndEnabled();
}

// Solves for the point in the panel's own axes by Cramer's rule, using X and Y only. With axes (2,
// 0) and (0, 2) and an offset of (3, 1), the area is 4 and the local point (1.5, 0.5).
bool Contains(const TransitionGuard::Area& place, Vector3 world)
{
    const Matrix& matrix = place.World;
    const Vector3 x = matrix.Column(0);
    const Vector3 y = matrix.Column(1);
    const Vector3 offset = world - matrix.Column(3);
    const float area = x.X * y.Y - x.Y * y.X;
    // A panel scaled to nothing or turned edge-on covers no point, and could not be divided by.
    if (area == 0.0f) {
        return false;
    }
    const Vector2 local = Vector2{offset.X * y.Y - offset.Y * y.X, x.X * offset.Y - x.Y * offset.X} / area;
    return Rect::Around({}, place.Size).Contains(local);
}

bool Contains(const UiBlock& block, Vector3 world)
{
    return Contains({block.GetTransform().WorldMatrix(), UiSystem::SizeOf(block)}, world);
}

UiBlock* FindTouched(UiBlock& block, Vector3 world)
{
    const bool isInside = Contains(block, world);
    // Only a clipping mask rules out the children here; otherwise they may stick out of the block
    // and still be touched.
    if (!isInside && block.Mask() != nullptr && block.Mask()->Clip) {
        return nullptr;
    }
    // Tested before the children, so an opening panel takes the touch in place of its own buttons.
    if (const Ref<TransitionGuard> guard = block.GetComponent<TransitionGuard>();
        isInside && guard && guard->IsOpening()) {
        return &block;
    }
    // Later siblings lie on top, so they are asked first, and children before the block itself.
    for (UiBlock* child : block.ChildBlocks() | std::views::reverse) {
        if (UiBlock* touched = FindTouched(*child, world)) {
            return touched;
        }
    }
    const bool takesIt =
        isInside && (block.BlocksTouches || HasEnabled<GestureRecognizer>(block) || HasEnabled<Scroller>(block));
    return takesIt ? &block : nullptr;
}

std::optional<UiProjection> ProjectionOf(const UiBlock& block)
{
    // The topmost block decides the projection: a screen has its own, a world tree needs a main
    // camera that shows its layer.
    const UiBlock* root = &block;
    while (root->ParentBlock() != nullptr) {
        root = root->ParentBlock();
    }
    if (dynamic_cast<const ScreenSpace*>(root) != nullptr) {
        return UiProjection::OfScreens();
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->CullingMask.Has(root->GetObject().Layer)) {
        return std::nullopt;
    }
    return UiProjection::OfWorldRoot(*root, camera->View(camera->Aspect()));
}

} // namespace

Rect ScreenRect(const UiBlock& block)
{
    // Asked for first, since it may run a pending layout that moves the transform read below.
    const Vector2 size = block.CalculatedSize();
    const std::optional<UiProjection> projection = ProjectionOf(block);
    if (!projection) {
        return {};
    }
    const Matrix toClip = projection->WorldToClip * block.GetTransform().WorldMatrix();
    return ProjectRect(toClip, Rect::Around({}, size), projection->Pixels);
}

Rect VisibleRect(const UiBlock& block)
{
    Rect rect = ScreenRect(block).Intersection(ScreenContentRect());
    // Starts at the block itself, so its own mask counts too.
    for (const UiBlock* above = &block; above != nullptr; above = above->ParentBlock()) {
        const ClipMask* mask = above->Mask();
        if (!above->IsActiveAndEnabled() || (mask != nullptr && mask->Tint.A < FAINTEST_ALPHA)) {
            return {};
        }
        if (mask != nullptr && mask->Clip) {
            rect = rect.Intersection(ScreenRect(*above));
        }
    }
    return rect.IsEmpty() ? Rect{} : rect;
}

Touch TouchAt(Vector2 pixels)
{
    UiSystem::Get().Flush();
    if (!ScreenContentRect().Contains(pixels)) {
        return {};
    }
    const Vector3 world = ScreenSpace::ScreenToWorld(pixels);
    const auto wasCovered = [world](const TransitionGuard::Area& panel) { return Contains(panel, world); };
    // Checked before any screen, so a touch where a panel just closed is kept with no block,
    // whatever lies there now.
    if (std::ranges::any_of(TransitionGuard::Closing(), wasCovered)) {
        return {.IsKept = true};
    }
    for (ScreenSpace* screen : UiSystem::Get().Screens() | std::views::reverse) {
        if (UiBlock* touched = FindTouched(*screen, world)) {
            const Ref<TransitionGuard> guard = touched->GetComponent<TransitionGuard>();
            // For an opening panel the touch names the panel's block and is marked as kept.
            return {.Block = touched, .IsKept = guard && guard->IsOpening()};
        }
    }
    return {};
}

Ref<UiBlock> HitTest(Vector2 pixels) { return TouchAt(pixels).Block; }

std::vector<Ref<TextBlock>> VisibleTexts()
{
    UiSystem::Get().Flush();
    DrawList screens;
    DrawList world;
    if (!screens.AddScreens()) {
        for (UiBlock* root : UiSystem::Get().WorldRoots()) {
            if (const std::optional<UiProjection> projection = ProjectionOf(*root)) {
                world.AddTree(*root, *projection);
            }
        }
    }
    std::vector<Ref<TextBlock>> texts;
    // World texts come before screen texts in the result.
    for (const DrawList* list : {&world, &screens}) {
        for (const DrawList::Entry& entry : list->Entries()) {
            auto* text = dynamic_cast<TextBlock*>(entry.Block);
            // The text's alpha is multiplied by its entry's tint: 0.5 under a tint of 0.01 gives
            // 0.005 and is left out.
            if (text != nullptr && text->Visible && text->Color.A * entry.Tint.A >= FAINTEST_ALPHA &&
                !text->Text().empty() && entry.Bounds.Overlaps(entry.Clip)) {
                texts.emplace_back(text);
            }
        }
    }
    return texts;
}

std::vector<Ref<UiBlock>> TappableBlocks()
{
    UiSystem::Get().Flush();
    DrawList screens;
    screens.AddScreens();
    std::vector<Ref<UiBlock>> blocks;
    for (const DrawList::Entry& entry : screens.Entries()) {
        // The middle of the part left after clipping is probed, and the block is listed only if
        // the hit test returns that very block, so one covered there by another or by a closing
        // panel's area is left out.
        const Rect visible = entry.Bounds.Intersection(entry.Clip);
        if (!visible.IsEmpty() && HasEnabled<GestureRecognizer>(*entry.Block) &&
            HitTest(visible.Center()) == entry.Block) {
            blocks.emplace_back(entry.Block);
        }
    }
    return blocks;
}

} // namespace Engine::UiQueries
