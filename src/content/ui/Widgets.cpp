// The builder's children that draw.

#include "content/ui/Builder.h"

#include "content/files/ValueReaders.h"
#include "content/ui/Icons.h"
#include "content/ui/Looks.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/effects/Spin.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TransitionGuard.h"
#include "game/menus/widgets/DecorativeMotions.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/buttons/TorvelinToggle.h"
#include "torvelin/currency/Buyer.h"

using namespace Engine;
using namespace Torvelin;

namespace Content::Ui {

namespace {

// A full turn takes 360 / 18 = 20 seconds; the sign sets the direction.
constexpr float RAY_DEGREES_PER_SECOND = -18.0f;
// Multiplies the alpha of the caller's colour: 0.8 becomes 0.44.
constexpr float RAY_ALPHA = 0.55f;

const Wanted<AnimatorController> TOGGLE{"Toggle", "animations/controllers/toggle.json", "the switches",
                                        Steered({"IsOn"})};

/// An outlined shape in a swatch's tones.
Builder AddFace(const Builder& parent, std::string name, const Swatch& swatch, float radius)
{
    // Panel, Card, Dot, ButtonFace and the parts of Toggle all start here, so a change to the
    // outline or the paint reaches every one of them.
    return parent.Shape(std::move(name), swatch.Main, radius).Outlined().Paint(swatch);
}

/// A panel that covers what lies beneath takes no taps while it opens or closes. A screen does not come and go.
void SettlesAsItComesAndGoes(const Builder& panel)
{
    // The cast gives null for any block that is not a ScreenSpace. The second test keeps a panel
    // at one guard when both Backdrop and Dimmer are called on it.
    if (dynamic_cast<const ScreenSpace*>(&panel.Block()) == nullptr &&
        !panel.Object().GetComponent<TransitionGuard>()) {
        panel.Add<TransitionGuard>();
    }
}

} // namespace

// The returned Builder wraps the new child and not the parent, so calls chained after this style
// the shape just made.
Builder Builder::Shape(std::string name, Color color, float radius) const
{
    SceneObject& child = Object().AddChild(std::move(name));
    child.Add<UiBlock2D>();
    return Builder(child).Tint(color).Radius(radius);
}

// Unlike a Card, a panel blocks touches and has a blurred shadow. With a Lip of 20 the shadow is
// offset by -20 in y and blurred by 20.
Builder Builder::Panel(std::string name, const Swatch& swatch) const
{
    const Builder panel = AddFace(*this, std::move(name), swatch, Theme().PanelRadius).BlocksTouches();
    panel.Get<UiBlock2D>().Shadow = {.Color = Theme().Shadow, .Offset = {0, -Theme().Lip}, .Blur = Theme().Lip};
    return panel;
}

// The shadow sits closer than a Panel's and sets no blur: a Lip of 20 offsets it by -14.
Builder Builder::Card(std::string name, const Swatch& swatch) const
{
    const Builder card = AddFace(*this, std::move(name), swatch, Theme().CardRadius);
    card.Get<UiBlock2D>().Shadow = {.Color = Theme().Shadow, .Offset = {0, -Theme().Lip * 0.7f}};
    return card;
}

Builder Builder::Well(std::string name) const { return Shape(std::move(name), Theme().Well, Theme().CardRadius); }

// Stacks a gradient from Light to Dark and a drifting, tiled pattern as its child. The guard goes
// on the panel this is called on, not on the backdrop that is returned.
Builder Builder::Backdrop(const Swatch& swatch) const
{
    SettlesAsItComesAndGoes(*this);
    const Builder backdrop = Shape("Backdrop", swatch.Light).Floating().BlocksTouches();
    backdrop.Get<UiBlock2D>().Gradient = {.Enabled = true, .Color = swatch.Dark};

    // The size of 0 is a placeholder that Size(FILL, FILL) replaces at once.
    const Builder pattern = backdrop.Icon(Icons::Pattern, 0).Named("Pattern").Size(FILL, FILL).Tint(Theme().Pattern);
    pattern.Get<UiBlock2D>().ImageMode = ImageMode::Tile;
    pattern.Get<UiBlock2D>().TileSize = {Theme().PatternTile, Theme().PatternTile};
    auto& drift = pattern.Add<Game::ScrollingUiImage>();
    // The image scrolls against the drift, and the drift's length becomes the speed: {0.3, 0.4}
    // gives the direction {-0.3, -0.4} and a speed of 0.5. The direction is not normalised here.
    drift.ScrollDirection = -Theme().PatternDrift;
    drift.ScrollSpeed = Theme().PatternDrift.Length();
    return backdrop;
}

// One flat colour in place of the Backdrop's gradient and pattern, with the same guard on the
// parent and the same block on touches.
Builder Builder::Dimmer(std::string name) const
{
    SettlesAsItComesAndGoes(*this);
    return Shape(std::move(name), Theme().Dimmer).Floating().BlocksTouches();
}

Builder Builder::Rays(float size, Color color) const
{
    const Builder rays = Icon(Icons::Rays, size).Tint(color.WithAlpha(color.A * RAY_ALPHA)).Floating();
    auto& spin = rays.Add<Spin>();
    spin.Axis = Vector3::Forward();
    spin.DegreesPerSecond = RAY_DEGREES_PER_SECOND;
    return rays;
}

// Resolves the wanted sprite now, then shares the pointer overload with callers that already hold
// a Sprite.
Builder Builder::Icon(const Wanted<Sprite>& sprite, float size) const { return Icon(&sprite.Get(), size); }

Builder Builder::Icon(const Sprite* sprite, float size) const
{
    // White is only the starting tint; Rays, Ribbon and Backdrop chain a Tint of their own after
    // it.
    const Builder icon = Shape("Icon", Color::White()).Size(size);
    icon.Get<UiBlock2D>().SetImage(sprite);
    return icon;
}

Builder Builder::Label(std::string_view text, float fontSize) const
{
    SceneObject& child = Object().AddChild("Label");
    // The minimum is capped by the requested size. With a SmallestFont of 24, a label of 40 may
    // shrink to 24, while one of 20 keeps 20 as both size and minimum, so the minimum never
    // exceeds the size.
    child.Add<TextBlock>().SetText(text).SetStyle({.FontSize = fontSize,
                                                   .MinFontSize = std::min(fontSize, Theme().SmallestFont),
                                                   .OutlineWidth = Theme().TextOutline,
                                                   .OutlineDrop = Theme().TextDrop,
                                                   .OutlineColor = Theme().Ink});
    return Builder(child).Tint(Theme().Text);
}

Builder Builder::Ribbon(std::string_view title, const Swatch& swatch) const
{
    const Builder ribbon = Group("Ribbon").Size(760, 150);
    for (const Align side : {Align::Left, Align::Right}) {
        const bool isLeft = side == Align::Left;
        // One sprite serves both ends: the right tail is turned by 180 degrees and its x offset
        // has the opposite sign.
        ribbon.Icon(Icons::RibbonTail, 150).Pin(side, isLeft ? -14 : 14, -26).Tint(swatch.Main).Turn(isLeft ? 0 : 180);
    }
    const Builder band = ribbon.Card("Band", swatch).Padding(Insets::Symmetric(Theme().Gap, 0));
    // The caption fills the band inside its padding, so a long title shrinks to fit and leaves the
    // ribbon's size alone.
    band.Label(title, Theme().TitleFont).Named("Caption").Size(FILL, FILL);
    return ribbon;
}

Builder Builder::Dot(std::string name, const Swatch& swatch) const
{
    // With a Dot of 50, the pin offset is 10 and the alert icon 31. The dot comes back hidden, so
    // the caller has to show it when there is something to report.
    const float inset = Theme().Dot * 0.2f;
    const Builder dot = AddFace(*this, std::move(name), swatch, INFINITE).Size(Theme().Dot);
    dot.Icon(Icons::Alert, Theme().Dot * 0.62f);
    return dot.Pin(Align::TopRight, -inset, -inset).Pulses(0.1f).Hidden();
}

Builder Builder::Bar(std::string name, const Swatch& swatch) const
{
    // The Ink track doubles as the outline, because the group inside is inset by Outline on each
    // side: a BarHeight of 40 and an Outline of 5 leave 30 for the fill. The fill starts at width
    // 0, and the progress bar component, which holds both blocks, sits on the returned track.
    const Builder track = Shape(std::move(name), Theme().Ink, INFINITE).Height(Theme().BarHeight);
    const Builder inside = track.Group("Inside").Margin(Insets::All(Theme().Outline));
    auto& bar = track.Add<TorvelinProgressBar>();
    bar.Background = track;
    bar.Fill = inside.Shape("Fill", swatch.Main, INFINITE).Paint(swatch).Width(0).At(Align::Left);
    return track;
}

Builder Builder::ButtonFace(std::string name, const Swatch& swatch) const
{
    const UiTheme& theme = Theme();
    const Builder button = AddFace(*this, std::move(name), swatch, theme.ButtonRadius).Size(420, theme.ButtonHeight);
    // The lip is the strip of the button left uncovered by the face. With an Outline of 6 and a
    // Lip of 14, the last inset is 20, and the row's padding uses the same value so that the
    // contents sit on the face and not on the lip.
    const float aboveLip = theme.Outline + theme.Lip;
    button.AsRow(theme.Gap * 0.5f).Padding({theme.Gap, theme.Gap, theme.Outline, aboveLip});
    // Taking the outline off the radius keeps the inner corner parallel to the outer one: 40
    // outside and an outline of 6 give 34.
    const Builder face = button.Shape("Face", swatch.Main, theme.ButtonRadius - theme.Outline).Floating();
    face.Margin({theme.Outline, theme.Outline, theme.Outline, aboveLip});
    face.Shape("Shine", theme.Shine, INFINITE)
        .Height(theme.Lip)
        .Margin(Insets::Symmetric(theme.Gap * 0.8f, 0))
        .At(Align::Top, 0, -theme.Outline);

    // The look receives the face before the swatch, so it already holds both parts when SetSwatch
    // runs. PriceButton later fetches this component by type.
    auto& look = button.Add<ButtonLook>();
    look.Face = face;
    look.SetSwatch(swatch);
    return button;
}

// ButtonFace builds the looks; the tap handling is added here, and the other button builders go
// through this one.
Builder Builder::Button(std::string name, const Swatch& swatch) const
{
    return ButtonFace(std::move(name), swatch).Tappable();
}

// The caption is named so that it can be found below the button, and it fills the row so that it
// can shrink to fit.
Builder Builder::Button(std::string name, std::string_view caption, const Swatch& swatch) const
{
    const Builder button = Button(std::move(name), swatch);
    button.Label(caption, Theme().HeadingFont).Named("Caption").Size(FILL, FILL);
    return button;
}

Builder Builder::IconButton(std::string name, const Wanted<Sprite>& sprite, const Swatch& swatch) const
{
    // Replaces the 420 by ButtonHeight that ButtonFace set with a Touch square. A Touch of 100
    // makes the icon 62.
    const Builder button = Button(std::move(name), swatch).Size(Theme().Touch);
    button.Icon(sprite, Theme().Touch * 0.62f);
    return button;
}

Builder Builder::PriceButton(std::string name, const Swatch& swatch) const
{
    const Builder button = Button(std::move(name), swatch);
    // The coin is added before the price, which puts it first in the button's row. A HeadingFont
    // of 40 gives a coin of 46.
    button.Icon(Icons::Coin, Theme().HeadingFont * 1.15f).Named("Currency");
    auto& buyer = button.Add<Buyer>();
    // The label starts empty and is handed to the Buyer as its CostText.
    buyer.CostText = button.Label("", Theme().HeadingFont).Named("Price");

    // Relies on the ButtonLook that ButtonFace added, so the button must be built through
    // Button().
    button.Get<ButtonLook>().GreyWhileShort(buyer);
    return button.OnClick(buyer, &Buyer::AttemptToBuy);
}

Builder Builder::Toggle(std::string name, BoolRef* flag) const
{
    // The "Toggle" controller slides the Knob to either end of this track, and shrinks Lit away while off.
    const Builder area = Group(std::move(name)).Size(220, Theme().Touch);
    // The track is 100 high and the knob 110, so the knob stands slightly proud of it.
    const Builder track = area.Shape("Track", Theme().Ink, INFINITE).Height(100);
    // Clips find the transforms they move by name, so renaming Lit or Knob here would cut them off
    // from the toggle's animations.
    AddFace(track, "Lit", Theme().Green, INFINITE);
    // The knob's swatch is put together from the theme's text colour and two greys, as its Light,
    // Main and Dark.
    AddFace(track, "Knob", {Theme().Text, Theme().Grey.Light, Theme().Grey.Main}, INFINITE).Size(110);

    // The animator sits on the area because it moves transforms below its own object, and both
    // moving parts lie under the track.
    area.Add<Animator>().SetController(&TOGGLE.Get());
    auto& toggle = area.Add<TorvelinToggle>();
    toggle.Type = ToggleType::RefValue;
    // The toggle is given the caller's BoolRef itself, not its present value.
    toggle.Reference = flag;
    toggle.Colorize = false;
    return area;
}

} // namespace Content::Ui
