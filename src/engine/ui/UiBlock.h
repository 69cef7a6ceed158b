#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

#include <span>

namespace Engine {

class ClipMask;
class UiBlock;
class UiCanvas;
struct LayoutSlot;

/// What the handlers of a press, release, click or cancel are told.
struct Gesture {
    Ref<UiBlock> Receiver; ///< The block whose recogniser took it: the handler's own, or one below.
    Vector2 Position;      ///< Screen pixels.
};

/// A rectangle of the UI, centred on its object's transform; one an object. It draws nothing itself and, until told
/// otherwise, fills its parent. Later siblings lie over earlier ones, children over their parent.
///
/// A block is laid out by the block on its object's direct parent. It may be moved by SetPosition or by its transform:
/// each shows in the other. The transform's scale and rotation affect drawing and touches, never layout.
class UiBlock : public Component {
public:
    Engine::Color Color = Engine::Color::White(); ///< Of the body, the image or the text.
    bool Visible = true;        ///< Off, the block draws nothing but keeps its room; its children still draw.
    bool BlocksTouches = false; ///< Keeps touches from what lies beneath, as a panel or a dimmer does.

    // Gestures taken by a GestureRecognizer on this block or below it. A press ends in a release or in a cancel.
    Signal<const Gesture&> OnPress;
    Signal<const Gesture&> OnRelease;
    Signal<const Gesture&> OnClick;
    Signal<const Gesture&> OnCancel;

    ~UiBlock() override;

    Length Width() const { return _width; }
    Length Height() const { return _height; }
    UiBlock& SetSize(Length width, Length height);
    UiBlock& SetSize(Vector2 units) { return SetSize(units.X, units.Y); }
    UiBlock& SetWidth(Length width) { return SetSize(width, _height); }
    UiBlock& SetHeight(Length height) { return SetSize(_width, height); }
    UiBlock& SetMinSize(Vector2 units);
    UiBlock& SetMaxSize(Vector2 units);
    /// As laid out; a pending layout is done first.
    Vector2 CalculatedSize() const;
    /// CalculatedSize as shares of the room in the parent.
    Vector2 CalculatedSizePercent() const;

    // The position is an offset from the aligned place, x right and y up whatever the alignment.
    Vector2 Position() const;
    UiBlock& SetPosition(Length x, Length y);
    UiBlock& SetPosition(Vector2 units) { return SetPosition(units.X, units.Y); }
    UiBlock& SetPositionPercent(Vector2 shares);
    UiBlock& SetX(Length x);
    UiBlock& SetY(Length y);

    Align Alignment() const { return _alignment; }
    /// Puts the block inside that edge or corner of its parent.
    UiBlock& SetAlignment(Align alignment);
    /// Puts the block's centre on that edge or corner, which makes Position an anchored position.
    UiBlock& SetAnchor(Align anchor);
    const Insets& Margin() const { return _margin; }
    UiBlock& SetMargin(const Insets& margin);
    const Insets& Padding() const { return _padding; }
    UiBlock& SetPadding(const Insets& padding);

    const AutoLayout& Layout() const { return _layout; }
    UiBlock& SetLayout(const AutoLayout& layout);
    float LayoutOffset() const { return _layout.Offset; }
    UiBlock& SetLayoutOffset(float offset);
    /// Takes the block out of its parent's auto layout and content size: for backdrops and badges.
    UiBlock& SetIgnoresLayout(bool ignoresLayout = true);
    /// What the children or the text take up, without the padding.
    Vector2 ContentSize() const;

    /// The nearest block above, if any.
    UiBlock* ParentBlock() const { return _parent.Get(); }
    /// The nearest active blocks below, back to front.
    std::span<UiBlock* const> ChildBlocks() const;
    /// The enabled clip mask on this object, if any.
    const ClipMask* Mask() const { return _mask; }
    /// Does a pending layout now, so that the transforms of this block's tree can be read.
    void CalculateLayout() const;

    /// Draws the block in its own units, about its centre. Override it to draw many things from one block.
    virtual void Paint(UiCanvas& /*canvas*/) const {}
    /// Whether nothing behind the block's rectangle shows through it.
    virtual bool IsOpaque() const { return false; }

    int Order() const override { return ORDER; }
    void Reparented() override;

protected:
    /// Blocks wake before the components that use them.
    static constexpr int ORDER = -100;

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Despawned() override;

    void InvalidateLayout();
    /// What the block's own content needs when it may be `maxWidth` wide; asked only when the size shrinks to it.
    virtual Vector2 MeasureOwnContent(float /*maxWidth*/) const { return {}; }
    /// Whether the block begins a tree of its own even under another block.
    virtual bool IsAlwaysRoot() const { return false; }

private:
    friend class BlockLayout;
    friend class ClipMask;
    friend class ListView;
    friend class UiSystem;

    void Link();
    void JoinParent();
    void InvalidateChildren();
    void CollectChildren(const Transform& parent) const;
    UiBlock* LayoutParent() const { return _isDirectChild ? _parent.Get() : nullptr; }
    bool IsLinedUp() const;
    void AdoptTransformPosition() const;
    void MoveTransform();
    void PlaceAt(Vector2 home, Vector2 room);
    template <class T>
    UiBlock& Change(T& field, const T& value);

    Length _width = Length::Expand();
    Length _height = Length::Expand();
    Vector2 _minSize;
    Vector2 _maxSize{INFINITE, INFINITE};
    mutable Length _x;
    mutable Length _y;
    Align _alignment = Align::Center;
    Insets _margin;
    Insets _padding;
    AutoLayout _layout;
    bool _isAnchored = false;
    bool _ignoresLayout = false;

    Ref<UiBlock> _parent;
    mutable std::vector<UiBlock*> _children;
    const ClipMask* _mask = nullptr;
    std::vector<LayoutSlot>* _itemSlots = nullptr; ///< A list view's items, lined up in the children's stead.
    bool _isListItem = false;
    bool _isLinked = false;
    bool _isDirectChild = false;
    mutable bool _areChildrenStale = true;

    // What the last layout was given and what it made of it.
    Vector2 _given;
    Vector2 _size;
    Vector2 _contentSize;
    Vector2 _room;           ///< Inside the parent's padding.
    Vector2 _home;           ///< The local position that position zero stands for.
    mutable Vector2 _placed; ///< The local position last agreed with the transform.
    bool _isDirty = true;
    bool _isQueued = false;
};

} // namespace Engine
