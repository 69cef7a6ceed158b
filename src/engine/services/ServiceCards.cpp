#include "engine/services/ServiceCards.h"

#include "engine/tween/Tween.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"

namespace Engine::ServiceCards {

namespace {

constexpr int SORT_ORDER = 10'000;

constexpr Color INK{0.07f, 0.05f, 0.2f};
constexpr Color BACKDROP{0.17f, 0.12f, 0.42f};
constexpr Color PANEL{0.27f, 0.23f, 0.6f};
constexpr Color ACCENT{1.0f, 0.8f, 0.2f};
constexpr Color BUTTON{0.22f, 0.6f, 1.0f};
constexpr Color BUTTON_LIP{0.1f, 0.33f, 0.72f};

constexpr float PANEL_WIDTH = 1000.0f;
constexpr float PANEL_PADDING = 80.0f;
constexpr float DIAL_SIZE = 400.0f;
constexpr float DIAL_RIM = 40.0f;
constexpr Vector2 BUTTON_SIZE{480, 150};

/// What a card says.
struct Wording {
    const char* Name;
    const char* Title;
    const char* Message;
    const char* ButtonName;
    const char* ButtonLabel;
};

UiBlock2D& AddShape(SceneObject& parent, const char* name, Color color, float cornerRadius)
{
    auto& shape = parent.AddChild(name).Add<UiBlock2D>();
    shape.Color = color;
    shape.CornerRadius = cornerRadius;
    return shape;
}

TextBlock& AddText(SceneObject& parent, const char* name, std::string_view text, float size)
{
    return parent.AddChild(name)
        .Add<TextBlock>()
        .SetStyle({.FontSize = size, .OutlineWidth = 0.07f, .OutlineDrop = 0.04f, .OutlineColor = INK})
        .SetText(text);
}

void AddCloseButton(SceneObject& panel, const Wording& wording, SceneObject& card)
{
    UiBlock2D& button = AddShape(panel, wording.ButtonName, BUTTON, 44);
    button.SetSize(BUTTON_SIZE);
    button.Shadow = {.Color = BUTTON_LIP, .Offset = {0, -14}};
    button.GetObject().Add<GestureRecognizer>();
    button.OnClick.Connect(card, [&card] { card.Destroy(); });
    AddText(button.GetObject(), "Label", wording.ButtonLabel, 68);
}

/// `addPicture` puts something between the title and the message.
SceneObject& Show(const Wording& wording, const std::function<void(SceneObject& panel)>& addPicture = {})
{
    SceneObject& shown = Build(wording.Name, [&](SceneObject& card) {
        card.Add<ScreenSpace>().SortOrder = SORT_ORDER;
        UiBlock2D& backdrop = AddShape(card, "Backdrop", BACKDROP, 0);
        backdrop.Gradient = {.Enabled = true, .Color = INK};
        backdrop.BlocksTouches = true;

        UiBlock2D& frame = AddShape(card, "Panel", PANEL, 64);
        frame.Border = {10, INK};
        frame.Shadow = {.Color = Color::Black().WithAlpha(0.4f), .Offset = {0, -24}, .Blur = 40};
        frame.SetSize(PANEL_WIDTH, Length::Shrink())
            .SetPadding(Insets::All(PANEL_PADDING))
            .SetLayout({.Axis = Axis::Y, .Spacing = 70});

        SceneObject& panel = frame.GetObject();
        AddText(panel, "Title", wording.Title, 96).Color = ACCENT;
        if (addPicture) {
            addPicture(panel);
        }
        AddText(panel, "Message", wording.Message, 56).SetWraps().SetWidth(PANEL_WIDTH - 2 * PANEL_PADDING);
        AddCloseButton(panel, wording, card);
    });
    shown.KeepAcrossLoads();
    return shown;
}

/// A ring that empties round the seconds that are left.
Tween AddCountdown(SceneObject& panel)
{
    UiBlock2D& dial = AddShape(panel, "Countdown", INK, INFINITE);
    dial.SetSize(DIAL_SIZE, DIAL_SIZE);
    UiBlock2D& ring = AddShape(dial.GetObject(), "Ring", ACCENT, INFINITE);
    ring.RadialFill.Enabled = true;
    AddShape(dial.GetObject(), "Face", BACKDROP, INFINITE).SetMargin(Insets::All(DIAL_RIM));
    TextBlock& number = AddText(dial.GetObject(), "Seconds", "", 200);

    const auto show = [&ring, &number](float secondsLeft) {
        ring.RadialFill.FillAngle = 360.0f * secondsLeft / REWARDED_VIDEO_SECONDS;
        number.SetText(std::to_string(std::max(1, CeilToInt(secondsLeft))));
    };
    show(REWARDED_VIDEO_SECONDS);
    return Tweens::Value(dial, REWARDED_VIDEO_SECONDS, 0.0f, REWARDED_VIDEO_SECONDS, show)
        .SetEase(Ease::Linear)
        .UseRealTime();
}

} // namespace

SceneObject& ShowRewardedVideo(const Object& owner, std::function<void()> onWatched)
{
    Tween countdown;
    SceneObject& card =
        Show({"RewardedVideo", "Video break", "Your reward is yours when the countdown ends.", "CloseAd", "Give up"},
             [&](SceneObject& panel) { countdown = AddCountdown(panel); });
    countdown.SetOwner(owner).OnComplete([&card, onWatched = std::move(onWatched)] {
        card.Destroy();
        onWatched();
    });
    return card;
}

SceneObject& ShowInterstitial()
{
    return Show(
        {"Interstitial", "A short break", "Stretch your fingers. The game is waiting for you.", "CloseAd", "Close"});
}

SceneObject& ShowPrivacy()
{
    return Show({"PrivacyScreen", "Your privacy",
                 "This game sends nothing over the network. Your progress and a short log of game events are kept in "
                 "its data folder on this device, and go when you delete that folder.",
                 "ClosePrivacy", "Close"});
}

} // namespace Engine::ServiceCards
