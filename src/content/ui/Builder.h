#pragma once

#include "content/ui/Theme.h"
#include "engine/assets/Wanted.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "torvelin/buttons/TorvelinButton.h"

namespace Torvelin {
class BoolRef;
}

/// The kit that screens are built with.
namespace Content::Ui {

using Engine::Align;
using Engine::Insets;
using Engine::Justify;
using Engine::Length;

inline constexpr Length FILL = Length::Expand();
inline constexpr Length FIT = Length::Shrink();

/// A handle on one block of a screen, cheap to copy. The nouns add a child in the theme's look and return that; the
/// others change this block and return it again:
///     auto row = panel.Row("Price").Height(120);
///     controller.CostText = row.Label("", Theme().HeadingFont).Tint(Theme().GoldText);
///     row.Button("Buy", "Buy", Theme().Green).OnClick(controller, &Controller::Buy);
/// It converts to a Ref of its object, its transform or any component on that object.
class Builder {
public:
    /// Gives `object` a plain block unless it has one: for the root of a template.
    explicit Builder(Engine::SceneObject& object);
    /// A new screen-space root. A higher order lies over a lower one.
    static Builder Screen(std::string name, int sortOrder = 0);

    Engine::SceneObject& Object() const { return _block->GetObject(); }
    Engine::UiBlock& Block() const { return *_block; }

    template <class T>
    T& Get() const
    {
        return *Object().GetComponent<T>();
    }

    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    operator Engine::Ref<T>() const
    {
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            return Object();
        } else if constexpr (std::same_as<T, Engine::Transform>) {
            return Object().GetTransform();
        } else {
            return Get<T>();
        }
    }

    /// The first block of that name below this one, such as a button's "Caption" or a bar's "Fill".
    Builder Find(std::string_view name) const;

    // Size and place. A block fills its parent until told otherwise; a label fits its text.
    Builder Size(Length width, Length height) const;
    Builder Size(float side) const { return Size(side, side); }
    Builder Width(Length width) const;
    Builder Height(Length height) const;
    Builder MaxWidth(float width) const;
    /// Inside that edge or corner of the parent, moved right and up by so much.
    Builder At(Align alignment, float x = 0.0f, float y = 0.0f) const;
    /// Centred on that edge or corner, and outside the parent's row or column: for badges.
    Builder Pin(Align anchor, float x = 0.0f, float y = 0.0f) const;
    /// Outside the parent's row or column.
    Builder Floating() const;
    Builder Margin(const Insets& margin) const;
    Builder Padding(const Insets& padding) const;
    Builder Padding(float all) const { return Padding(Insets::All(all)); }
    /// Anticlockwise.
    Builder Turn(float degrees) const;

    // How the children line up.
    Builder AsRow(float spacing = Theme().Gap, Justify justify = Justify::Center) const;
    Builder AsColumn(float spacing = Theme().Gap, Justify justify = Justify::Start) const;
    Builder AsGrid(int columns, float spacing = Theme().Gap) const;
    /// Lets the pointer drag the row, column or grid along, and hides what sticks out.
    Builder Scrolling() const;

    // Look.
    Builder Named(std::string name) const;
    /// Starts inactive.
    Builder Hidden() const;
    Builder Tint(Engine::Color color) const;
    Builder Radius(float radius) const;
    Builder Outlined(Engine::Color color = Theme().Ink, float width = Theme().Outline) const;
    /// Recolours a panel, a card, a button or a bar's fill.
    Builder Paint(const Swatch& swatch) const;
    Builder Clipped() const;
    Builder BlocksTouches() const;
    /// For a label with a width.
    Builder Wrapped() const;
    Builder TextAlign(Align alignment) const;
    /// Grows in whenever it is shown.
    Builder PopsIn(float delay = 0.0f) const;
    /// Swells and shrinks by that share for as long as it is shown.
    Builder Pulses(float share = 0.06f) const;

    /// Makes this block a TorvelinButton, with the press feedback and no look of its own.
    Builder Tappable() const;

    template <class Owner, class Handler>
    Builder OnClick(Owner& owner, Handler handler) const
    {
        Tappable().Get<Torvelin::TorvelinButton>().OnClick.Connect(owner, std::move(handler));
        return *this;
    }

    Builder OnClick(std::function<void()> handler) const { return OnClick(Object(), std::move(handler)); }
    /// A click shows that block.
    Builder Opens(const Builder& hidden) const;

    // Children that draw nothing.
    Builder Group(std::string name) const;
    /// As wide as the parent and as high as its children.
    Builder Row(std::string name, float spacing = Theme().Gap, Justify justify = Justify::Center) const;
    Builder Column(std::string name, float spacing = Theme().Gap, Justify justify = Justify::Start) const;
    /// Takes the room that a row or a column has left.
    Builder Spacer() const { return Group("Spacer"); }

    // Children that draw.
    Builder Shape(std::string name, Engine::Color color, float radius = 0.0f) const;
    /// Rounded, outlined and with a drop shadow. It keeps touches from what lies beneath.
    Builder Panel(std::string name, const Swatch& swatch = Theme().Panel) const;
    /// A raised tile on a panel.
    Builder Card(std::string name, const Swatch& swatch = Theme().Card) const;
    /// A dark hollow in a panel.
    Builder Well(std::string name) const;
    /// The gradient with its drifting pattern. Like Dimmer, it makes a panel of this block unless it is a screen: a
    /// panel takes no taps while it opens or closes (see TransitionGuard).
    Builder Backdrop(const Swatch& swatch = Theme().Backdrop) const;
    /// Darkens and blocks everything beneath.
    Builder Dimmer(std::string name = "Dimmer") const;
    /// Slowly turning beams of light, to go behind a prize.
    Builder Rays(float size, Engine::Color color = Theme().GoldText) const;
    /// A glyph or a model's icon that the code names.
    Builder Icon(const Engine::Wanted<Engine::Sprite>& sprite, float size) const;
    /// Shows nothing while its sprite is null.
    Builder Icon(const Engine::Sprite* sprite, float size) const;
    /// White and outlined. Given a width that it does not fit, it shrinks.
    Builder Label(std::string_view text, float fontSize = Theme().BodyFont) const;
    /// A title on a banner; its label is "Caption".
    Builder Ribbon(std::string_view title, const Swatch& swatch = Theme().Blue) const;
    /// A hidden notification dot on the upper right corner.
    Builder Dot(std::string name = "Dot", const Swatch& swatch = Theme().Red) const;
    /// A TorvelinProgressBar with a "Fill". Labels added to it lie over the fill.
    Builder Bar(std::string name, const Swatch& swatch = Theme().Green) const;

    /// A thick button that lines its children up in a row, and is grey while it takes no clicks (see ButtonLook).
    /// For a subclass of TorvelinButton, Add one to a ButtonFace.
    Builder Button(std::string name, const Swatch& swatch = Theme().Blue) const;
    /// The same with a label, "Caption".
    Builder Button(std::string name, std::string_view caption, const Swatch& swatch = Theme().Blue) const;
    Builder ButtonFace(std::string name, const Swatch& swatch = Theme().Blue) const;
    /// Square, of the smallest size that a finger hits.
    Builder IconButton(std::string name, const Engine::Wanted<Engine::Sprite>& sprite,
                       const Swatch& swatch = Theme().Blue) const;
    /// A button with a "Currency" icon and a "Price". A click runs its Buyer, and it is grey while that cannot pay.
    Builder PriceButton(std::string name, const Swatch& swatch = Theme().Yellow) const;
    /// A TorvelinToggle on a shared flag. Its click is left to wire.
    Builder Toggle(std::string name, Torvelin::BoolRef* flag) const;

private:
    Engine::UiBlock* _block;
};

} // namespace Content::Ui
