/*
 * Collects block trees into one draw list, lets each visible block paint into a shared batcher,
 * and flushes that batcher once at the end of a pass. The world pass tests depth and leaves its
 * view in _view; the screen pass takes that view to add the on-top world trees before the screens,
 * so these are painted over them. The list is cleared and refilled on each call, so nothing in it
 * carries over from one pass to the next.
 */
#include "engine/ui/paint/UiPainter.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/BlockCanvas.h"

namespace Engine {

bool UiPainter::HidesWorld() const
{
    UiSystem::Get().Flush();
    _list.Clear();
    return _list.AddScreens();
}

void UiPainter::PaintWorld(const RenderView& view)
{
    _view = view;
    UiSystem::Get().Flush();
    _list.Clear();
    AddWorldTrees(view, false);
    PaintList(Application::Current().ScreenSize());
    _batcher.Flush(DepthMode::Test);
}

void UiPainter::PaintScreen(Vector2 pixels)
{
    UiSystem::Get().Flush();
    _list.Clear();
    // The exchange empties _view, so a screen pass with no world pass before it does not reuse an
    // old camera.
    if (const std::optional<RenderView> view = std::exchange(_view, std::nullopt)) {
        AddWorldTrees(*view, true);
    }
    _list.AddScreens();
    PaintList(pixels);
    _batcher.Flush(DepthMode::Off);
}

void UiPainter::AddWorldTrees(const RenderView& view, bool onTop)
{
    std::vector<UiBlock*> roots;
    for (UiBlock* root : UiSystem::Get().WorldRoots()) {
        const Ref<WorldSpace> placement = root->GetComponent<WorldSpace>();
        // A root without WorldSpace counts as not on top and belongs to the world pass.
        if ((placement && placement->DrawsOnTop) == onTop && view.Layers.Has(root->GetObject().Layer)) {
            roots.push_back(root);
        }
    }
    // Sorts by rising SortOrder, then by negated squared distance: at equal order, a root 5 units
    // away (-25) is painted before one 2 away (-4).
    std::ranges::stable_sort(roots, {}, [&view](const UiBlock* root) {
        const Ref<WorldSpace> placement = root->GetComponent<WorldSpace>();
        return std::pair(placement ? placement->SortOrder : 0,
                         -(root->GetTransform().Position() - view.Position).SqrLength());
    });
    for (UiBlock* root : roots) {
        _list.AddTree(*root, UiProjection::OfWorldRoot(*root, view));
    }
}

void UiPainter::PaintList(Vector2 pixels)
{
    for (const DrawList::Entry& entry : _list.Entries()) {
        if (entry.Block->Visible) {
            BlockCanvas canvas(entry, pixels, _batcher, _glyphs);
            Guarded(entry.Block, [&] { entry.Block->Paint(canvas); });
        }
    }
}

} // namespace Engine
