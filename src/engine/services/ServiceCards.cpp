/*
 * Builds the rewarded video, interstitial and privacy cards out of UI blocks. The three public
 * functions differ in wording, emblem and ribbon colour and share `Show`, which stacks an emblem
 * above a panel with the ribbon, an optional picture, the message and the close button. That
 * button destroys the card. The rewarded video adds a countdown as its picture, and the end of the
 * countdown destroys the card and then reports the reward. A caller that keeps the returned
 * reference must expect the card to vanish at a tap.
 */
#include "engine/services/ServiceCards.h"

#include "engine/assets/Wanted.h"
#include "engine/effects/Spin.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TransitionGuard.h"
#include "engine/ui/UiBlock2D.h"

namespace Engine::ServiceCards {

namespace {

constexpr int SORT_ORDER = 10'000;

// These are looked up with `Find` while a card is being built, not when the constants are made.
const Wanted<Sprite> PATTERN_TILE_SPRITE{"icons/ui/Pattern.svg", "the service cards"};
const Wanted<Sprite> RAYS{"icons/ui/Rays.svg", "the service cards"};
const Wanted<Sprite> RIBBON_TAIL_SPRITE{"icons/ui/RibbonTail.svg", "the service cards"};
const Wanted<Sprite> VIDEO_EMBLEM{"icons/services/CardVideo.svg", "the rewarded video's card"};
const Wanted<Sprite> BREAK_EMBLEM{"icons/services/CardBreak.svg", "the interstitial's card"};
const Wanted<Sprite> PRIVACY_EMBLEM{"icons/services/CardPrivacy.svg", "the privacy card"};

constexpr Color Rgb(unsigned rgb, float alpha = 1.0f)
{
    // Moves the wanted byte to the bottom, masks it and scales it to 0..1: 0xFFDA47 gives 255, 218
    // and 71, so about 1.0, 0.855 and 0.278.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// A face fades from Light down to Main, above a Dark lip.
struct Tones {
    Color Light;
    Color Main;
    Color Dark;
};

constexpr Color INK = Rgb(0x150F3A);
constexpr Color GOLD = Rgb(0xFFDA47);
constexpr Color SHADE = Rgb(0x0A0724, 0.4f);
constexpr Color SHINE = Rgb(0xFFFFFF, 0.25f);
constexpr Color HOLLOW = Rgb(0x1C1656, 0.85f);
constexpr Color PATTERN = Rgb(0xFFFFFF, 0.05f);

constexpr Tones BACKDROP{Rgb(0x3F33A0), Rgb(0x2A2078), Rgb(0x17114A)};
constexpr Tones PANEL{Rgb(0x5A51C4), Rgb(0x453CA3), Rgb(0x2B2474)};
constexpr Tones BLUE{Rgb(0x66C8FF), Rgb(0x2E8BFF), Rgb(0x1B50BD)};
constexpr Tones RED{Rgb(0xFF8A80), Rgb(0xF5434F), Rgb(0xA81E3C)};
constexpr Tones ORANGE{Rgb(0xFFC45E), Rgb(0xFF8A1F), Rgb(0xBD4F0C)};
constexpr Tones GOLDEN{Rgb(0xFFE566), Rgb(0xFFB81F), Rgb(0xC9740A)};

constexpr float OUTLINE = 6.0f;
constexpr float LIP = 14.0f;
constexpr float GAP = 24.0f;
constexpr float TEXT_OUTLINE = 0.085f;
constexpr float TEXT_DROP = 0.05f;

constexpr float PANEL_WIDTH = 1040.0f;
constexpr float PANEL_RADIUS = 56.0f;
// Left, right, top, bottom. The ribbon is 150 high and centred on the upper edge, so 75 of it
// hangs into the panel; the top padding of 150 leaves another 75 free below it.
constexpr Insets PANEL_PADDING{56, 56, 150, 64};
constexpr float HOLLOW_PADDING = 40.0f;
constexpr float RIBBON_WIDTH = 720.0f;
constexpr float RIBBON_HEIGHT = 150.0f;
constexpr float RIBBON_TAIL = 150.0f;
constexpr float TITLE_FONT = 92.0f;
constexpr float MESSAGE_FONT = 54.0f;
constexpr float SMALLEST_FONT = 36.0f;

constexpr float EMBLEM_STAGE = 620.0f;
constexpr float EMBLEM_SIZE = 440.0f;
constexpr float RAYS_SIZE = 1150.0f;
constexpr float RAYS_ALPHA = 0.45f;
// One full turn takes 20 seconds.
constexpr float RAYS_DEGREES_PER_SECOND = -18.0f;
constexpr float PATTERN_TILE = 420.0f;

constexpr float DIAL_SIZE = 400.0f;
constexpr float DIAL_RIM = 44.0f;
constexpr Vector2 BUTTON_SIZE{480, 160};
constexpr float BUTTON_RADIUS = 36.0f;
constexpr float BUTTON_FONT = 68.0f;

/// What a card says, and the emblem and colour that go with it.
struct Wording {
    const char* Name;
    const char* Title;
    const char* Message;
    const char* ButtonName;
    const char* ButtonLabel;
    // A reference, so it must name something that outlives the wording, as the constants above do.
    const Wanted<Sprite>& Emblem; ///< The card does without it when there is none.
    Tones Ribbon;
};

UiBlock2D& AddShape(SceneObject& parent, const char* name, Color color, float cornerRadius)
{
    auto& shape = parent.AddChild(name).Add<UiBlock2D>();
    shape.Color = color;
    shape.CornerRadius = cornerRadius;
    return shape;
}

/// Outlined, and lit from above.
UiBlock2D& AddFace(SceneObject& parent, const char* name, const Tones& tones, float cornerRadius)
{
    UiBlock2D& face = AddShape(parent, name, tones.Light, cornerRadius);
    face.Gradient = {.Enabled = true, .Color = tones.Main};
    face.Border = {OUTLINE, INK};
    return face;
}

/// Shows nothing when the sprite is missing.
UiBlock2D& AddPicture(SceneObject& parent, const char* name, const Wanted<Sprite>& sprite, float size)
{
    UiBlock2D& picture = AddShape(parent, name, Color::White(), 0);
    picture.SetImage(sprite.Find());
    picture.SetSize(size, size);
    return picture;
}

// The smallest size is held to `size`, so a text asked for below `SMALLEST_FONT` does not get a
// minimum above its own size.
TextBlock& AddText(SceneObject& parent, const char* name, std::string_view text, float size)
{
    return parent.AddChild(name)
        .Add<TextBlock>()
        .SetStyle({.FontSize = size,
                   .MinFontSize = std::min(size, SMALLEST_FONT),
                   .OutlineWidth = TEXT_OUTLINE,
                   .OutlineDrop = TEXT_DROP,
                   .OutlineColor = INK})
        .SetText(text);
}

/// The gradient of the menus, with their faint pattern over it.
void AddBackdrop(SceneObject& card)
{
    UiBlock2D& backdrop = AddShape(card, "Backdrop", BACKDROP.Light, 0);
    backdrop.Gradient = {.Enabled = true, .Color = BACKDROP.Dark};
    // The backdrop takes the touches that miss the button, which would otherwise reach the game
    // underneath.
    backdrop.BlocksTouches = true;

    UiBlock2D& pattern = AddShape(backdrop.GetObject(), "Pattern", PATTERN, 0);
    pattern.SetImage(PATTERN_TILE_SPRITE.Find());
    pattern.ImageMode = ImageMode::Tile;
    pattern.TileSize = {PATTERN_TILE, PATTERN_TILE};
}

/// The card's emblem in a slowly turning burst of light.
void AddEmblem(SceneObject& column, const Wanted<Sprite>& sprite)
{
    auto& stage = column.AddChild("Stage").Add<UiBlock>();
    // The stage sets how much room the column gives the emblem. The rays are 1150 wide on a stage
    // of 620 and spill over it on purpose, without pushing the panel down.
    stage.SetSize(EMBLEM_STAGE, EMBLEM_STAGE);
    UiBlock2D& rays = AddPicture(stage.GetObject(), "Rays", RAYS, RAYS_SIZE);
    rays.Color = GOLD.WithAlpha(RAYS_ALPHA);
    auto& spin = rays.GetObject().Add<Spin>();
    spin.Axis = Vector3::Forward();
    spin.DegreesPerSecond = RAYS_DEGREES_PER_SECOND;
    AddPicture(stage.GetObject(), "Emblem", sprite, EMBLEM_SIZE);
}

/// A title on a banner with swallow tails, centred on the panel's upper edge.
void AddRibbon(SceneObject& panel, const Wording& wording)
{
    auto& ribbon = panel.AddChild("Ribbon").Add<UiBlock>();
    // Out of the layout, because the panel stacks its other children downwards and would place the
    // ribbon among them instead of on its edge.
    ribbon.SetSize(RIBBON_WIDTH, RIBBON_HEIGHT).SetAnchor(Align::Top).SetIgnoresLayout();
    for (const Align side : {Align::Left, Align::Right}) {
        const bool isLeft = side == Align::Left;
        UiBlock2D& tail = AddPicture(ribbon.GetObject(), "Tail", RIBBON_TAIL_SPRITE, RIBBON_TAIL);
        tail.Color = wording.Ribbon.Main;
        tail.SetAnchor(side).SetPosition(isLeft ? -14 : 14, -26).SetIgnoresLayout();
        if (!isLeft) {
            // One sprite serves both ends. The half turn points it the other way and also turns it
            // upside down.
            tail.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 180));
        }
    }
    UiBlock2D& band = AddFace(ribbon.GetObject(), "Band", wording.Ribbon, BUTTON_RADIUS);
    band.Shadow = {.Color = SHADE, .Offset = {0, -LIP * 0.7f}};
    band.SetPadding(Insets::Symmetric(GAP, 0));
    AddText(band.GetObject(), "Title", wording.Title, TITLE_FONT);
}

/// A thick button, its face above a darker lip.
void AddCloseButton(SceneObject& panel, const Wording& wording, SceneObject& card)
{
    // The button's own block is the lip, in the dark tone; the lighter face lies on it as a child.
    UiBlock2D& button = AddShape(panel, wording.ButtonName, BLUE.Dark, BUTTON_RADIUS);
    button.Border = {OUTLINE, INK};
    button.Shadow = {.Color = SHADE, .Offset = {0, -LIP * 0.7f}};
    // The padding matches the margin of the face at top and bottom, so the label is centred on the
    // face and not on the whole button, lip included.
    button.SetSize(BUTTON_SIZE).SetPadding({GAP, GAP, OUTLINE, OUTLINE + LIP});
    button.GetObject().Add<GestureRecognizer>();
    button.OnClick.Connect(card, [&card] { card.Destroy(); });

    // The radius shrinks by the inset, 36 - 6 = 30, which keeps the corners of the face parallel
    // to the button's.
    UiBlock2D& face = AddShape(button.GetObject(), "Face", BLUE.Light, BUTTON_RADIUS - OUTLINE);
    face.Gradient = {.Enabled = true, .Color = BLUE.Main};
    // Inset by 6 at the sides and top and by 6 + 14 = 20 at the bottom, where the extra 14 lets
    // the lip show. On a button of 480 by 160 the face is 468 by 134.
    face.SetMargin({OUTLINE, OUTLINE, OUTLINE, OUTLINE + LIP}).SetIgnoresLayout();
    AddShape(face.GetObject(), "Shine", SHINE, INFINITE)
        .SetHeight(LIP)
        .SetMargin(Insets::Symmetric(GAP, 0))
        .SetAlignment(Align::Top)
        .SetPosition(0, -OUTLINE);
    AddText(button.GetObject(), "Label", wording.ButtonLabel, BUTTON_FONT);
}

/// `addPicture` puts something between the title and the message.
SceneObject& Show(const Wording& wording, const std::function<void(SceneObject& panel)>& addPicture = {})
{
    // The parts are added in the order in which they appear from top to bottom, since the column
    // and the panel lay out their children along Y. The panel's height shrinks to its content, so
    // a longer message or an added picture needs no change of size here.
    SceneObject& shown = Build(wording.Name, [&](SceneObject& card) {
        card.Add<ScreenSpace>().SortOrder = SORT_ORDER;
        // It comes over the game and goes as a panel would: a tap meant for what it covers or uncovers does nothing.
        card.Add<TransitionGuard>();
        AddBackdrop(card);

        auto& column = card.AddChild("Column").Add<UiBlock>();
        column.SetLayout({.Axis = Axis::Y, .Spacing = GAP * 2, .Alignment = Justify::Center});
        AddEmblem(column.GetObject(), wording.Emblem);

        UiBlock2D& frame = AddFace(column.GetObject(), "Panel", PANEL, PANEL_RADIUS);
        frame.Shadow = {.Color = SHADE, .Offset = {0, -LIP * 2}, .Blur = LIP * 3};
        frame.SetSize(PANEL_WIDTH, Length::Shrink())
            .SetPadding(PANEL_PADDING)
            .SetLayout({.Axis = Axis::Y, .Spacing = GAP * 2.5f});

        SceneObject& panel = frame.GetObject();
        AddRibbon(panel, wording);
        if (addPicture) {
            addPicture(panel);
        }
        // 1040 less 56 on either side is 928. The text inside the hollow loses 40 more on either
        // side, which leaves 848.
        const float messageWidth = PANEL_WIDTH - PANEL_PADDING.Total().X;
        UiBlock2D& hollow = AddShape(panel, "Hollow", HOLLOW, BUTTON_RADIUS);
        hollow.SetSize(messageWidth, Length::Shrink()).SetPadding(Insets::All(HOLLOW_PADDING));
        // Wrapping needs a definite width, and the hollow takes its height from the wrapped text.
        AddText(hollow.GetObject(), "Message", wording.Message, MESSAGE_FONT)
            .SetWraps()
            .SetWidth(messageWidth - 2 * HOLLOW_PADDING);
        AddCloseButton(panel, wording, card);
    });
    shown.KeepAcrossLoads();
    return shown;
}

/// A ring that empties round the seconds that are left.
Tween AddCountdown(SceneObject& panel)
{
    // Three discs, one on another: the dark dial of 400, the gold ring inset by 6 and the inner
    // face inset by 44. That leaves 44 - 6 = 38 of the ring's width between the two edges.
    UiBlock2D& dial = AddShape(panel, "Countdown", INK, INFINITE);
    dial.SetSize(DIAL_SIZE, DIAL_SIZE);
    dial.Shadow = {.Color = SHADE, .Offset = {0, -LIP * 0.7f}};
    UiBlock2D& ring = AddFace(dial.GetObject(), "Ring", GOLDEN, INFINITE);
    // `AddFace` gives an outline, but here the rim of the dial already serves as one.
    ring.Border = {};
    ring.RadialFill.Enabled = true;
    ring.SetMargin(Insets::All(OUTLINE));
    UiBlock2D& face = AddShape(dial.GetObject(), "Face", BACKDROP.Main, INFINITE);
    face.Gradient = {.Enabled = true, .Color = BACKDROP.Dark};
    face.Border = {OUTLINE, INK};
    face.SetMargin(Insets::All(DIAL_RIM));
    TextBlock& number = AddText(dial.GetObject(), "Seconds", "", 200);

    // The captured references lead to the blocks themselves, not to this function's locals, so the
    // function stays usable after the return for as long as the card lives.
    const auto show = [&ring, &number](float secondsLeft) {
        ring.RadialFill.FillAngle = 360.0f * secondsLeft / REWARDED_VIDEO_SECONDS;
        // Rounded up and held to 1 or more, so the dial never says 0: with 1.2 seconds left the
        // ring spans 144 degrees and the number is 2, and at the very end the number is still 1.
        number.SetText(std::to_string(std::max(1, CeilToInt(secondsLeft))));
    };
    // Fills the dial at once, so that it does not wait empty for the first step of the tween.
    show(REWARDED_VIDEO_SECONDS);
    // The value itself runs from 3 to 0 in 3 seconds. It must be linear, or the seconds shown
    // would not last a second, and in real time, so that a slowed or paused game does not hold it
    // up.
    return Tweens::Value(dial, REWARDED_VIDEO_SECONDS, 0.0f, REWARDED_VIDEO_SECONDS, show)
        .SetEase(Ease::Linear)
        .UseRealTime();
}

} // namespace

SceneObject& ShowRewardedVideo(const Object& owner, std::function<void()> onWatched)
{
    Tween countdown;
    // `countdown` is assigned while `Show` builds the panel, so it is set by the time the lines
    // below use it.
    SceneObject& card = Show({"RewardedVideo", "Video break", "Your reward is yours when the countdown ends.",
                              "CloseAd", "Give up", VIDEO_EMBLEM, RED},
                             [&](SceneObject& panel) { countdown = AddCountdown(panel); });
    // Attached only now, because the callback needs the finished card. The card is destroyed
    // before `onWatched` runs, so whatever the reward sets off finds this card already closing.
    countdown.SetOwner(owner).OnComplete([&card, onWatched = std::move(onWatched)] {
        card.Destroy();
        onWatched();
    });
    return card;
}

SceneObject& ShowInterstitial()
{
    return Show({"Interstitial", "A short break", "Stretch your fingers. The game is waiting for you.", "CloseAd",
                 "Close", BREAK_EMBLEM, ORANGE});
}

SceneObject& ShowPrivacy()
{
    // The message describes what the journals keep and where, so a change to what they store has
    // to be carried over to this text.
    return Show({"PrivacyScreen", "Your privacy",
                 "This game sends nothing over the network. Your progress and a short log of game events are kept in "
                 "its data folder on this device, and go when you delete that folder.",
                 "ClosePrivacy", "Close", PRIVACY_EMBLEM, BLUE});
}

} // namespace Engine::ServiceCards
