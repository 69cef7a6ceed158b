// The HUD's words in the middle of the screen.

#include "content/battle/hud/BattleHud.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/wiring/Wiring.h"
#include "game/battle/kills/VsAlerter.h"
#include "torvelin/decoration/ScaleEffects.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// Above the player and the name over its head.
constexpr float HEIGHT = 660.0f;
constexpr float START_SHOWN_SECONDS = 0.8f;
constexpr float SHRINK_SECONDS = 0.2f;

// The shared countdown value drives the number, and the start event removes the whole group.
void AddCountdownNumber(const Ui::Builder& hud)
{
    const auto root = hud.Group("Countdown").Height(480).At(Align::Center, 0, HEIGHT);
    root.Label("Get ready!", Theme().TitleFont).At(Align::Top);
    const auto number = root.Label("", 2 * Theme().HugeFont).At(Align::Bottom).Tint(Theme().GoldText);
    auto& punch = number.Add<PunchScaleFx>();
    punch.PunchScale = 0.4f;
    SfxPlayer& tick = AddUiSfx(root.Object(), SoundEffects::BattleCountdownTick);

    OnChange(root.Object(), BattleValues().Countdown).Connect(punch, [number, &punch, &tick] {
        const int seconds = BattleValues().Countdown->Value();
        // Zero is passed over. Counting 3, 2, 1, 0 gives three punches and three ticks, and the
        // "1" stays up until the start event hides the group.
        if (seconds > 0) {
            number.Get<TextBlock>().SetText(std::to_string(seconds));
            punch.TriggerFx();
            tick.Play();
        }
    });
    OnEvent(hud.Object(), BattleEvents().Start).Connect(punch, [root] { root.Hidden(); });
}

// Takes the countdown's place at the same height, since the start event that hides the one shows
// the other.
void AddStartCall(const Ui::Builder& hud)
{
    const auto call = hud.Label("FIGHT!", 1.5f * Theme().HugeFont).Named("StartCall").Tint(Theme().GoldText);
    call.At(Align::Center, 0, HEIGHT).Turn(5).PopsIn().Hidden();
    Signal<>& onStart = OnEvent(hud.Object(), BattleEvents().Start);
    // The sound's player sits on the HUD, because the call itself is still hidden when the event
    // comes.
    onStart.Connect(AddUiSfx(hud.Object(), SoundEffects::BattleStartAnnounce), &SfxPlayer::Play);
    onStart.Connect(call.Object(), [call] {
        call.Object().SetActive(true);
        // The call is hidden once it has shrunk to nothing, so no block of zero scale stays
        // active.
        Tweens::Scale(call.Object().GetTransform(), 0.0f, SHRINK_SECONDS)
            .SetDelay(START_SHOWN_SECONDS)
            .SetEase(Ease::InBack)
            .OnComplete([call] { call.Hidden(); });
    });
}

// The alerter and the sound sit on the root, which stays active while the banner inside it is
// hidden.
void AddOneOnOneBanner(const Ui::Builder& hud)
{
    const UiTheme& theme = Theme();
    const auto root = hud.Group("OneOnOne").Height(230).At(Align::Center, 0, HEIGHT);
    const auto banner = root.Card("Banner", theme.Backdrop).Width(theme.PopupWidth).Padding(theme.Gap).AsRow();
    banner.Turn(3).PopsIn().Hidden();
    // This label and the opponent's, added last, both fill what the disc of 270 leaves, which
    // keeps "VS" in the middle whatever the name's length.
    banner.Label("You", theme.TitleFont).Size(Ui::FILL, Ui::FILL);
    banner.Card("Versus", theme.Red).Radius(INFINITE).Size(270).Label("VS", 140).Tint(theme.GoldText);

    auto& alerter = root.Add<VsAlerter>();
    alerter.CurrentActorCount = BattleValues().AliveCount;
    alerter.OpponentName = banner.Label("", theme.TitleFont).Size(Ui::FILL, Ui::FILL);
    // Tied to the banner being enabled, so the warning sounds whenever the banner is shown.
    OnMoment(banner.Object(), ExecutionTime::Enabled)
        .Connect(AddUiSfx(root.Object(), SoundEffects::YouVsWarning), &SfxPlayer::Play);
}

} // namespace

void AddAnnouncements(const Ui::Builder& hud)
{
    AddCountdownNumber(hud);
    AddStartCall(hud);
    AddOneOnOneBanner(hud);
}

} // namespace Content
