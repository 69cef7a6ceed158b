/*
 * Builds screens by chained calls on a handle that points at one UiBlock. The calls for size,
 * layout and look change that block or something else on its object and hand back the same handle,
 * while Group, Row and Column add a child and return a handle on the child, so whatever is chained
 * after them acts there. The handle holds nothing but the pointer: copies share every change, and
 * none of them keeps the block alive.
 */
#include "content/ui/Builder.h"

#include "content/ui/Looks.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Scroller.h"
#include "torvelin/decoration/ScaleEffects.h"

using namespace Engine;
using namespace Torvelin;

namespace Content::Ui {

// An object that has a block keeps it, so wrapping the same object again gives a second handle on
// the same block.
Builder::Builder(SceneObject& object) : _block(&object.GetOrAdd<UiBlock>()) {}

Builder Builder::Screen(std::string name, int sortOrder)
{
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<ScreenSpace>().SortOrder = sortOrder;
    return Builder(object);
}

Builder Builder::Find(std::string_view name) const { return Builder(Object().RequireChild(name)); }

Builder Builder::Size(Length width, Length height) const
{
    _block->SetSize(width, height);
    return *this;
}

// Size sets both axes at once, so the current height is read back and passed on unchanged. Height
// does the same with the width.
Builder Builder::Width(Length width) const { return Size(width, _block->Height()); }

Builder Builder::Height(Length height) const { return Size(_block->Width(), height); }

Builder Builder::MaxWidth(float width) const
{
    // The infinite height leaves that axis without a cap.
    _block->SetMaxSize({width, INFINITE});
    return *this;
}

Builder Builder::At(Align alignment, float x, float y) const
{
    _block->SetAlignment(alignment).SetPosition(x, y);
    return *this;
}

Builder Builder::Pin(Align anchor, float x, float y) const
{
    _block->SetAnchor(anchor).SetPosition(x, y);
    return Floating();
}

Builder Builder::Floating() const
{
    _block->SetIgnoresLayout();
    return *this;
}

Builder Builder::Margin(const Insets& margin) const
{
    _block->SetMargin(margin);
    return *this;
}

Builder Builder::Padding(const Insets& padding) const
{
    _block->SetPadding(padding);
    return *this;
}

Builder Builder::Turn(float degrees) const
{
    Object().GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, degrees));
    return *this;
}

Builder Builder::AsRow(float spacing, Justify justify) const
{
    _block->SetLayout({.Axis = Axis::X, .Spacing = spacing, .Alignment = justify});
    return *this;
}

Builder Builder::AsColumn(float spacing, Justify justify) const
{
    _block->SetLayout({.Axis = Axis::Y, .Spacing = spacing, .Alignment = justify});
    return *this;
}

// Lines of `columns` items are stacked downwards, with the same gap between lines as within them.
// It sets the block's whole layout, so it can follow Column, as it does in AddGrid.
Builder Builder::AsGrid(int columns, float spacing) const
{
    _block->SetLayout({.Axis = Axis::Y, .Spacing = spacing, .CrossCount = columns, .CrossSpacing = spacing});
    return *this;
}

Builder Builder::Scrolling() const
{
    Add<Scroller>();
    return Clipped();
}

Builder Builder::Named(std::string name) const
{
    Object().Name = std::move(name);
    return *this;
}

Builder Builder::Hidden() const
{
    Object().SetActive(false);
    return *this;
}

Builder Builder::Tint(Color color) const
{
    _block->Color = color;
    return *this;
}

// Needs a UiBlock2D on the object. A bare Group has only a plain block, and Get dereferences
// whatever it finds.
Builder Builder::Radius(float radius) const
{
    Get<UiBlock2D>().CornerRadius = radius;
    return *this;
}

Builder Builder::Outlined(Color color, float width) const
{
    Get<UiBlock2D>().Border = {.Width = width, .Color = color};
    return *this;
}

Builder Builder::Paint(const Swatch& swatch) const
{
    // A button's own block is the lip beneath its face, so the swatch goes to the ButtonLook,
    // which paints both and remembers the colour for when the button is no longer grey.
    if (const Ref<ButtonLook> look = Object().GetComponent<ButtonLook>()) {
        look->SetSwatch(swatch);
    } else {
        PaintFace(Get<UiBlock2D>(), swatch);
    }
    return *this;
}

Builder Builder::Clipped() const
{
    Add<ClipMask>();
    return *this;
}

Builder Builder::BlocksTouches() const
{
    _block->BlocksTouches = true;
    return *this;
}

Builder Builder::Wrapped() const
{
    Get<TextBlock>().SetWraps();
    return *this;
}

Builder Builder::TextAlign(Align alignment) const
{
    Get<TextBlock>().SetTextAlignment(alignment);
    return *this;
}

Builder Builder::PopsIn(float delay) const
{
    Add<ScaleFromZero>().Delay = delay;
    return *this;
}

Builder Builder::Pulses(float share) const
{
    Add<Pulse>().Share = share;
    return *this;
}

Builder Builder::Tappable() const
{
    // OnClick comes through here each time, so the check lets several handlers share one button
    // and leaves the settings of an existing one alone.
    if (!Object().GetComponent<TorvelinButton>()) {
        Add<TorvelinButton>().Colorize = false;
    }
    return *this;
}

Builder Builder::Opens(const Builder& hidden) const
{
    // The lambda keeps a copy of the handle, so the block to show must still exist when the click
    // comes.
    return OnClick([hidden] { hidden.Object().SetActive(true); });
}

Builder Builder::Group(std::string name) const { return Builder(Object().AddChild(std::move(name))); }

Builder Builder::Row(std::string name, float spacing, Justify justify) const
{
    return Group(std::move(name)).Height(FIT).AsRow(spacing, justify);
}

Builder Builder::Column(std::string name, float spacing, Justify justify) const
{
    return Group(std::move(name)).Height(FIT).AsColumn(spacing, justify);
}

} // namespace Content::Ui
