#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ItemView;

/// The blocks that show one data item, and the code that fills them. Derive one kind for each look.
class ItemVisuals : public Object {
public:
    /// Empty for visuals that no view holds.
    Ref<ItemView> View() const { return _view; }

private:
    friend class ItemView;

    Ref<ItemView> _view;
};

/// Holds the visuals of one item, on the root block of an item's template or anywhere on a screen.
class ItemView final : public Component {
public:
    /// Makes the view's visuals, for the builder to fill in.
    template <std::derived_from<ItemVisuals> T>
    T& SetVisuals()
    {
        auto visuals = std::make_unique<T>();
        T& made = *visuals;
        _visuals = std::move(visuals);
        _visuals->_view = *this;
        return made;
    }

    ItemVisuals* Visuals() const { return _visuals.get(); }

    /// Empty when the visuals are of another kind.
    template <class T>
    Ref<T> TryGetVisuals() const
    {
        return dynamic_cast<T*>(_visuals.get());
    }

    /// Throws a MissingObjectError when the visuals are of another kind.
    template <class T>
    T& GetVisuals() const
    {
        return *TryGetVisuals<T>();
    }

private:
    std::unique_ptr<ItemVisuals> _visuals;
};

} // namespace Engine
