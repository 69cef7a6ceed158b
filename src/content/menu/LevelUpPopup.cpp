/*
 * Shows what a new level brings and pays it when the player claims. LevelUpPanel sits on a root
 * that starts hidden, so the signals that wake it are connected on the screen object. The last
 * paid level is loaded first; then the start of the scene and each change of the level ask whether
 * a payment is due. The OpenLevelUp event shows the panel with a fanfare, and the claim hides it,
 * pays and announces that it is done.
 */
#include "content/menu/LevelUpPopup.h"

#include "content/audio/Sounds.h"
#include "content/menu/MenuEvents.h"
#include "content/progression/PlayerServices.h"
#include "content/progression/Progression.h"
#include "content/ui/ClaimReveal.h"
#include "content/ui/Icons.h"
#include "game/menus/widgets/LevelUpPanel.h"
#include "game/menus/widgets/PaidLevelRecord.h"
#include "torvelin/decoration/ScaleEffects.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float GAIN_POP_INTERVAL = 0.15f;
// Has to equal the number of AddGain calls below, as the claim's delay is worked out from it: 3
// times 0.15 is 0.45 seconds, plus the time one card takes to grow.
constexpr int GAIN_COUNT = 3;
/// Seconds until the last gain has grown in, and the claim may show.
constexpr float GAINS_SHOWN_AFTER = GAIN_POP_INTERVAL * GAIN_COUNT + ScaleFromZero::DEFAULT_DURATION;

/// Answers the label of the amount.
Ui::Builder AddGain(const Ui::Builder& row, const char* name, const Icons::Picture& icon)
{
    // Counted before this card joins the row, so the three cards pop in after 0.15, 0.30 and 0.45
    // seconds. This needs a row that holds nothing but gains.
    const float delay = GAIN_POP_INTERVAL * static_cast<float>(row.Object().GetTransform().ChildCount() + 1);
    const auto card = row.Card(name).Size(300, 360).AsColumn(10, Justify::Center).Padding(16).PopsIn(delay);
    card.Label(name, Theme().SmallFont).Tint(Theme().MutedText);
    card.Icon(icon, 160);
    return card.Label("", Theme().HeadingFont).Size(Ui::FILL, 84);
}

} // namespace

void AddLevelUpRecord()
{
    // Saved whenever the balances are, so that the paid level and the coins it brought are stored
    // together. Stored apart, a restart in between could pay a level twice or not at all.
    auto& record = SceneObject::Create("PaidLevelRecord").Add<PaidLevelRecord>();
    OnBalancesSaved().Connect(record, &PaidLevelRecord::Save);
}

void AddLevelUpPopup(const Ui::Builder& screen)
{
    const auto root = screen.Group("LevelUp").AsColumn(56, Justify::Center).Hidden();
    root.Backdrop();
    const auto stage = root.Group("Stage").Size(760).Margin({.Top = 200});
    stage.Rays(1100);
    stage.Ribbon("Level up!", Theme().Orange).Pin(Align::Top, 0, 130).PopsIn();
    const auto star = stage.Icon(Icons::Star, 620).PopsIn();
    const auto gains = root.Row("Gains").Margin({.Bottom = 120});

    auto& panel = root.Add<LevelUpPanel>();
    panel.PlayerLevel = Progression().CurrentLevel;
    panel.PlayerStats = Progression().PlayerStats;
    panel.OpenLevelUpPanel = MenuEvents().OpenLevelUp;
    panel.LevelText = star.Label("", 230).Size(280, 260).At(Align::Center, 0, -16);
    panel.CoinAmountText = AddGain(gains, "Coins", Icons::Coin);
    panel.DamageAmountText = AddGain(gains, "Attack", Icons::Attack);
    panel.HealthAmountText = AddGain(gains, "Health", Icons::Heart);

    SceneObject& host = screen.Object();
    SfxPlayer& fanfare = AddUiSfx(host, SoundEffects::PlayerLevelUp);
    // The paid level must be loaded before the first check compares against it, hence Created here
    // and Started for the check.
    OnMoment(host, ExecutionTime::Created).Connect(panel, &LevelUpPanel::LoadLatestPaidLevel);
    OnMoment(host, ExecutionTime::Started).Connect(panel, &LevelUpPanel::OpenIfLevelIsUnpaid);
    OnChange(host, panel.PlayerLevel).Connect(panel, &LevelUpPanel::OpenIfLevelIsUnpaid);
    OnEvent(host, panel.OpenLevelUpPanel).Connect(panel, [&panel, &fanfare] {
        panel.GetObject().SetActive(true);
        fanfare.Play();
    });

    SfxPlayer& claimSound = AddUiSfx(host, SoundEffects::LevelUpClaim);
    const auto claim = root.Button("ClaimLevelUp", "Claim", Theme().Green).Size(560, 190);
    claim.Add<Ui::ClaimReveal>().RevealAfter = GAINS_SHOWN_AFTER;
    claim.OnClick([&panel, &claimSound] {
        // Closed first, since paying may open it again for the next level.
        panel.GetObject().SetActive(false);
        claimSound.Play();
        panel.PayRewards();
        // Comes after the payment, because the reward fly-in listens to this event and holds back
        // while a level is still unpaid.
        MenuEvents().LevelUpClaimed->Raise();
    });
}

} // namespace Content
