#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class UiBlock;

/// Lets the pointer drag its block's auto layout along, with inertia and elastic ends. It only changes the layout's
/// offset, which code may set too. Add a ClipMask to hide what sticks out.
class Scroller final : public Component {
public:
    /// The layout offsets that show the content's two ends; equal when it all fits.
    struct Range {
        float Min = 0.0f;
        float Max = 0.0f;
    };

    /// The block on the same object.
    UiBlock& Block() const;
    Range OffsetRange() const;
    /// Brings that child, or that item of a list view, to the start at once, as far as the range allows.
    void ScrollToIndex(int index);
    bool IsDragging() const { return _isDragging; }
    bool IsMoving() const { return _isDragging || _velocity != 0.0f; }

    // The gesture system's side. Distances are UI units, the way the layout runs.
    /// Stops a glide, and tells whether it was fast enough for the touch to mean nothing else.
    bool Catch();
    void BeginDrag();
    void Drag(float distance);
    void EndDrag();

private:
    void Update() override;
    void Disabled() override;
    void SetOffset(float offset);
    float Elastic(float offset) const;

    mutable Ref<UiBlock> _block;
    float _velocity = 0.0f;
    float _dragOffset = 0.0f; ///< Where the finger has pulled the content, before the ends resist.
    float _lastOffset = 0.0f; ///< What this scroller last wrote.
    bool _isDragging = false;
};

} // namespace Engine
