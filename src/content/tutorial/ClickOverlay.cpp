#include "content/tutorial/ClickOverlay.h"

#include "engine/tween/Tween.h"
#include "engine/ui/ClipMask.h"
#include "torvelin/buttons/ClickOverlay.h"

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
constexpr float HAND_TRAVEL = 46.0f;
constexpr float HAND_SECONDS = 0.4f;

/// Keeps the overlay's light spot, and the room that its hand stands on, the size of the target.
class SpotFitter final : public Component {
public:
    Ref<ClickOverlayController> Overlay;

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
    }
};

/// It points down from above, since several targets are at the bottom of the screen.
void AddHand(const Ui::Builder& room)
{
    const auto hand = room.Icon("Hand", HAND_SIZE).Pin(Align::Top).Turn(180);
    const float touching = HAND_SIZE / 2 - HAND_TRAVEL;
    Tweens::Value(hand.Object(), touching, touching + HAND_TRAVEL, HAND_SECONDS,
                  [hand](float y) { hand.Block().SetY(y); })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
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
    AddHand(hand);

    auto& fade = root.Add<ClipmaskOnEnableFx>();
    fade.Duration = FADE_SECONDS;
    fade.Hand = hand;
    auto& overlay = root.Add<ClickOverlayController>();
    overlay.OverlayContent = content;
    overlay.OverlayButton = button;
    overlay.Hand = hand;
    overlay.ClipmaskOnEnableFx = fade;
    root.Add<SpotFitter>().Overlay = overlay;
    return overlay;
}

} // namespace Content
