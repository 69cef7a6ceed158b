#include "content/tutorial/ClickOverlay.h"

#include "content/tutorial/HandAim.h"
#include "content/ui/Icons.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBlock2D.h"
#include "engine/ui/UiQueries.h"
#include "torvelin/buttons/ClickOverlay.h"
#include "torvelin/hud/InfoBar.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float SPOT_MARGIN = 22.0f;
constexpr float SPOT_RADIUS = 56.0f;
constexpr float SHADE_ALPHA = 0.56f;
/// The shade is the border of a clear shape, wide enough to cover the screen from any spot.
constexpr float SHADE_WIDTH = 3400.0f;

constexpr float HAND_SIZE = 230.0f;
constexpr float HAND_REACH = 37.0f; ///< Into the spot.
constexpr float HAND_TRAVEL = 46.0f;
constexpr float HAND_SECONDS = 0.4f;

/// The hand keeps this far from the screen's edges.
constexpr float SCREEN_MARGIN = 24.0f;

// How much it matters to hide each kind of thing, for the same area.
constexpr float TEXT_WEIGHT = 6.0f;
constexpr float BUTTON_WEIGHT = 1.0f;
constexpr float PICTURE_WEIGHT = 2.0f;
constexpr float SHAPE_WEIGHT = 0.5f;
constexpr float HINT_WEIGHT = 2.0f;
/// Below this, a block counts as transparent.
constexpr float FAINTEST_ALPHA = 0.01f;
/// A button or picture over more of the screen than this is a backdrop.
constexpr float LARGEST_OBSTACLE_SHARE = 0.08f;

/// Where the glyphs of a text are, in screen pixels, rather than its whole block.
Rect InkOf(const TextBlock& text)
{
    const TextLayout& typeset = text.Typeset();
    const float em = typeset.FontSize();
    const Vector2 shift = text.Padding().Shift();
    Rect ink = Rect::Nothing();
    for (const TextLayout::Symbol& symbol : typeset.Symbols()) {
        ink.Include(shift + symbol.Pen + Vector2{0, -0.2f * em});
        ink.Include(shift + symbol.Pen + Vector2{0.6f * em, 0.8f * em});
    }
    if (ink.IsEmpty()) {
        return {};
    }
    const Matrix toClip = UiProjection::OfScreens().WorldToClip * text.GetTransform().WorldMatrix();
    return ProjectRect(toClip, ink, UiProjection::OfScreens().Pixels);
}

/// Keeps the overlay's light spot, and the room that its hand stands on, the size of the target, and turns the hand to
/// the side where it hides the least of what else is on the screen.
class SpotFitter final : public Component {
public:
    Ref<ClickOverlayController> Overlay;
    Ref<UiBlock> HandIcon;
    float Push = 0.0f; ///< How far the hand has drawn back.

private:
    void Update() override
    {
        if (!Overlay->TargetButton) {
            return;
        }
        const Vector2 size = Overlay->TargetButton->GetComponent<UiBlock>()->CalculatedSize();
        for (const Ref<UiBlock>& block : {Overlay->OverlayContent, Overlay->Hand}) {
            block->SetSize(size.X + 2 * SPOT_MARGIN, size.Y + 2 * SPOT_MARGIN);
        }
        const float pixels = ScreenSpace::PixelsPerUnit();
        const HandShape shape{.Size = HAND_SIZE * pixels,
                              .Reach = HAND_REACH * pixels,
                              .Travel = HAND_TRAVEL * pixels,
                              .CornerRadius = SPOT_RADIUS * pixels};
        const Rect spot = UiQueries::ScreenRect(*Overlay->Hand);
        _way = AimHand(spot, Obstacles(), ScreenContentRect().Grown(-SCREEN_MARGIN * pixels), shape, _way);
        const HandPose pose = PoseOf(_way, spot.Size(), shape);
        HandIcon->SetPosition((pose.Touching - pose.Pointing * (Push * pixels)) * (1.0f / pixels));
        HandIcon->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, pose.Degrees));
        HandIcon->GetTransform().SetLocalScale({pose.IsMirrored ? -1.0f : 1.0f, 1, 1});
    }

    bool IsOurs(const UiBlock& block) const
    {
        const UiBlock* target = Overlay->TargetButton->GetComponent<UiBlock>().Get();
        for (const UiBlock* above = &block; above != nullptr; above = above->ParentBlock()) {
            if (above == target || &above->GetObject() == &GetObject()) {
                return true;
            }
        }
        return false;
    }

    /// The texts, buttons, pictures and small shapes on the screens, and the hint.
    std::vector<Obstacle> Obstacles() const
    {
        std::vector<Obstacle> obstacles;
        const float largest = LARGEST_OBSTACLE_SHARE * ScreenContentRect().Area();
        DrawList screens;
        screens.AddScreens();
        for (const DrawList::Entry& entry : screens.Entries()) {
            const UiBlock& block = *entry.Block;
            const Rect area = entry.Bounds.Intersection(entry.Clip);
            if (area.IsEmpty() || !block.Visible || entry.Tint.A * block.Color.A < FAINTEST_ALPHA || IsOurs(block)) {
                continue;
            }
            const auto* text = dynamic_cast<const TextBlock*>(&block);
            const auto* picture = dynamic_cast<const UiBlock2D*>(&block);
            const Ref<GestureRecognizer> recogniser = block.GetComponent<GestureRecognizer>();
            if (text != nullptr && !text->Text().empty()) {
                obstacles.push_back({InkOf(*text).Intersection(entry.Clip), TEXT_WEIGHT});
            } else if (area.Area() > largest) {
                continue;
            } else if (recogniser && recogniser->IsActiveAndEnabled()) {
                obstacles.push_back({area, BUTTON_WEIGHT});
            } else if (picture != nullptr) {
                obstacles.push_back({area, picture->Image != nullptr ? PICTURE_WEIGHT : SHAPE_WEIGHT});
            }
        }
        if (const Ref<InfoBar> hint = SceneObject::FindAny<InfoBar>()) {
            for (const UiBlock* bar : hint->GetComponent<UiBlock>()->ChildBlocks()) {
                obstacles.push_back({UiQueries::VisibleRect(*bar), HINT_WEIGHT});
            }
        }
        return obstacles;
    }

    int _way = -1;
};

/// A hand that taps and taps on the target.
Ref<UiBlock> AddHand(const Ui::Builder& room, SpotFitter& fitter)
{
    const auto hand = room.Icon(Icons::Hand, HAND_SIZE).Pin(Align::Center);
    Tweens::Value(hand.Object(), HAND_TRAVEL, 0.0f, HAND_SECONDS, [&fitter](float push) { fitter.Push = push; })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    return hand.Block();
}

} // namespace

ClickOverlayController& AddClickOverlay(const Ui::Builder& parent)
{
    const auto root = parent.Group("ClickOverlay").Hidden();
    root.Add<ClipMask>();

    const auto content = root.Group("Spot");
    const auto shade =
        content.Shape("Shade", Color::Clear(), SHADE_WIDTH + SPOT_RADIUS).Margin(Insets::All(-SHADE_WIDTH));
    shade.Outlined(Theme().Ink.WithAlpha(SHADE_ALPHA), SHADE_WIDTH);
    const auto button = content.Shape("TutorialOverlay", Color::Clear(), SPOT_RADIUS).Tappable();
    button.Outlined(Theme().GoldText);
    const auto hand = root.Group("Hand");
    auto& fitter = root.Add<SpotFitter>();
    fitter.HandIcon = AddHand(hand, fitter);

    auto& fade = root.Add<ClipmaskOnEnableFx>();
    fade.Duration = FADE_SECONDS;
    fade.Hand = hand;
    auto& overlay = root.Add<ClickOverlayController>();
    overlay.OverlayContent = content;
    overlay.OverlayButton = button;
    overlay.Hand = hand;
    overlay.ClipmaskOnEnableFx = fade;
    fitter.Overlay = overlay;
    return overlay;
}

} // namespace Content
