/*
 * Sets up the mine: a service that counts the time, a popup for claiming what was mined, a second
 * one for quick mining, and the side button that leads there. Both popups fill the same kind of
 * reward views and share one Claimed event, which opens the results panel. The passing time
 * reaches them through TimeUpdated, and the two flags in the shared assets light the dots on the
 * buttons.
 */
#include "content/mining/Mining.h"

#include "content/ads/VideoButtons.h"
#include "content/chapters/Chapters.h"
#include "content/menu/FeatureLocks.h"
#include "content/menu/MenuScreen.h"
#include "content/progression/Cards.h"
#include "content/progression/PlayerServices.h"
#include "content/ui/Icons.h"
#include "content/ui/Popup.h"
#include "engine/core/Static.h"
#include "engine/ui/ItemView.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/chapters/FeatureOpener.h"
#include "game/menus/mining/MiningPanels.h"
#include "game/menus/mining/OfflineTimeHolder.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/formats/TimeFormat.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

Static<MiningAssets> assets;

/// Says why the rewards' well is empty, while the panel shows none of them.
class NothingMinedNote final : public Component {
public:
    Ref<const MiningRewardPanel> Panel;
    Ref<SceneObject> Note;

private:
    void LateUpdate() override
    {
        // Runs late in the frame, so views that were switched during its updates already count. A
        // further kind of reward view has to be added to this test, or the note would show beside
        // it.
        const bool isShowingAny = Panel->XpView->IsActiveSelf() || Panel->CoinView->GetObject().IsActiveSelf() ||
                                  Panel->RandomTokenView->IsActiveSelf() || Panel->KeyView->GetObject().IsActiveSelf();
        Note->SetActive(!isShowingAny);
    }
};

void AddPicture(const Builder& body, const Icons::Picture& sprite, float height, float size)
{
    const auto picture = body.Card("Picture", Theme().Blue).Height(height);
    // Clipping lets the rays and the sprite be larger than the window. The mine is drawn at 760 in
    // a card only 560 high, so its edges are cut off, while the margin keeps the card's rim free.
    const auto window = picture.Group("Window").Margin(Insets::All(Theme().Lip)).Clipped();
    window.Rays(1100, Theme().Text);
    window.Icon(sprite, size);
}

// Serves both panels, which is why it takes their common type. It sets the views and the event,
// and the panel decides what to show in them.
void AddRewardViews(const Builder& body, MiningRewardPanel& panel)
{
    const auto well = body.Well("Rewards").Height(260).AsRow();
    const PlainCard xp = PlainCard::MakeXp(well.Group("Xp"));
    panel.XpView = xp.Root;
    panel.XpText = xp.Count;
    panel.CoinView = AddCard(well, CardKind::Coin);
    const PlainCard tokens = PlainCard::Make(well.Group("Tokens"), Icons::TokenAny);
    panel.RandomTokenView = tokens.Root;
    panel.RandomTokenText = tokens.Count;
    panel.KeyView = AddCard(well, CardKind::Key);
    // One event for both panels, so the results panel and the mining missions each need a single
    // listener.
    panel.OnClaim = assets->Claimed;

    const auto note = well.Label("Nothing mined yet. Come back later!").Width(Ui::FILL).Wrapped();
    // Sits on the well and not on the note, since it has to keep running while the note is hidden
    // in order to bring it back.
    auto& watcher = well.Add<NothingMinedNote>();
    watcher.Panel = panel;
    watcher.Note = note.Tint(Theme().MutedText).Hidden();
}

/// Runs `refresh` as the popup opens, and every second while it is open.
void RefreshWhileOpen(const Ui::Popup& popup, const std::function<void()>& refresh)
{
    SceneObject& root = popup.Root.Object();
    OnMoment(root, ExecutionTime::Enabled).Connect(root, refresh);
    OnEvent(root, assets->TimeUpdated).Connect(root, refresh);
}

QuickMinePanel& FillQuickMinePopup(const Ui::Popup& popup)
{
    auto& panel = popup.Root.Add<QuickMinePanel>();
    AddPicture(popup.Body, Icons::CoinPack3, 400, 380);
    // The hours come from the panel's own constant, so the text follows when that is changed.
    popup.Body.Label(Format("Get {} hours of mining at once!", QuickMinePanel::SECONDS / 3600));
    AddRewardViews(popup.Body, panel);
    panel.ResetTimerText = popup.Body.Label("").Tint(Theme().GoldText);

    // The caption starts empty because the panel gets it as its ClaimAmountText.
    const auto claim = AddVideoButton(popup.Body, "ClaimQuickMine", "", Placement::QUICK_MINE).Width(620);
    claim.Find("Caption").Get<TextBlock>().SetFontSize(Theme().HeadingFont);
    panel.ClaimButton = claim;
    panel.ClaimAmountText = claim.Find("Caption");
    OnEvent(popup.Root.Object(), assets->TimeUpdated).Connect(panel, &QuickMinePanel::UpdateUI);
    return panel;
}

void AddTimeBar(const Ui::Popup& popup, QuorbyMiningPanel& panel)
{
    const auto row = popup.Body.Row("MiningTime");
    row.Icon(Icons::Clock, 96);
    const auto bar = row.Bar("Bar", Theme().Yellow).Height(84);
    panel.ProgressBar = bar;
    // A child of the fill, pinned to its right edge, so it travels with the end of the bar without
    // any code to move it.
    panel.ProgressBarNeedle = bar.Find("Fill").Shape("Needle", Theme().Ink, INFINITE).Size(14, 100).Pin(Align::Right);
    auto& full =
        row.Label(Format("{}h", OfflineTimeHolder::MAX_OFFLINE_HOURS)).Tint(Theme().MutedText).Get<TextBlock>();

    // Mining goes on past the bar's end while the game runs: the bar is full then, and its end names no time against
    // the one shown.
    auto& time = bar.Label("").Get<TextBlock>();
    RefreshWhileOpen(popup, [&time, &full, &panel] {
        // Read once, so the time shown and the end label agree. The comparison is strict: at
        // exactly MAX_OFFLINE_SECONDS the label is already gone.
        const int seconds = OfflineTimeHolder::OfflineSeconds();
        time.SetText(TimeFormat::FormatTime(static_cast<float>(seconds)));
        full.Visible = seconds < OfflineTimeHolder::MAX_OFFLINE_SECONDS;
        panel.UpdateUI();
    });
}

// Puts the countdown and the two claim buttons into one row and hands all three to the panel. The
// plain button is wired to Claim here, while the doubled one has no click handler of its own in
// this method.
void AddClaimButtons(const Builder& body, QuorbyMiningPanel& panel)
{
    const auto row = body.Row("Claims");
    const auto countdown = row.Well("Countdown").Height(Theme().ButtonHeight).AsColumn(0, Justify::Center);
    countdown.Label("Ready in", Theme().SmallFont).Tint(Theme().MutedText);
    panel.ClaimCountdownView = countdown;
    panel.ClaimCountdownText = countdown.Label("", Theme().HeadingFont);

    const auto doubled = AddVideoButton(row, "ClaimMiningTwice", "Claim x2", Placement::DOUBLE_MINING).Width(Ui::FILL);
    doubled.Find("Caption").Get<TextBlock>().SetFontSize(Theme().HeadingFont);
    panel.ClaimX2Button = doubled;
    panel.ClaimButton =
        row.Button("ClaimMining", "Claim", Theme().Green).Width(Ui::FILL).OnClick(panel, &QuorbyMiningPanel::Claim);
}

void AddQuickMineButton(const Builder& body, const Ui::Popup& quickMine)
{
    const auto button = body.Button("OpenQuickMine", Theme().Yellow).Width(Ui::FILL);
    button.Icon(Icons::UnlockMining, 96);
    button.Label("Quick Mine", Theme().HeadingFont);
    button.Opens(quickMine.Root);
    // The first list is empty, so CanQuickMine alone lights a dot here.
    Dots::Add(button).Follow({}, {assets->CanQuickMine});
}

void AddSideButton(const MenuScreen& menu, const Ui::Popup& popup)
{
    // The opener sits on the menu's logic object, since it has to hear the event while the popup
    // is still closed.
    auto& opener = menu.Logic.Add<FeatureOpener>();
    opener.Feature = Chapters().Mining;
    opener.Panel = popup.Root.Object();
    opener.OnRefused.Connect(opener, [] { ShowLockedHint(*Chapters().Mining); });
    OnEvent(menu.Logic, assets->Open).Connect(opener, &FeatureOpener::Open);
    const SideButton side = menu.AddSideButton(MenuSide::Right, "OpenMining", Icons::UnlockMining, Chapters().Mining);
    // Raises the event instead of opening the popup directly. The mission that leads to the mine
    // raises the same one, so both ways pass the opener's check for the lock.
    side.Button.OnClick([] { assets->Open->Raise(); });

    // These are the same two flags that the mining panel is given, so the side button and the
    // panel cannot disagree.
    auto& dots = side.Dots.Holder.Add<QuorbyMiningNotify>();
    dots.RedDot = side.Dots.Red;
    dots.PinkDot = side.Dots.Pink;
    dots.CanCollectOfflineReward = assets->CanClaim;
    dots.CanColletQuickMineReward = assets->CanQuickMine;
}

} // namespace

const MiningAssets& Mining() { return *assets; }

void AddMiningService()
{
    auto& holder = SceneObject::Create("MiningTime").Add<OfflineTimeHolder>();
    holder.OfflineTimeUpdated = assets->TimeUpdated;
    // Also at every scene change, as the balances are.
    OnBalancesSaved().Connect(holder, &OfflineTimeHolder::Save);
}

void AddMiningPanels(const MenuScreen& menu)
{
    const auto popup = Ui::Popup::Add(menu.Popups, "Mining", "Mining");
    // Created before the main panel is filled, because that panel needs the quick-mine panel and
    // its button needs this popup's root.
    const auto quickMine = Ui::Popup::Add(menu.Popups, "QuickMine", "Quick Mine");

    auto& panel = menu.Logic.Add<QuorbyMiningPanel>();
    panel.QuickPanel = FillQuickMinePopup(quickMine);
    panel.CanCollectOfflineReward = assets->CanClaim;
    panel.CanColletQuickMineReward = assets->CanQuickMine;
    panel.OnClaimEvent.Connect(panel, [popup] { popup.Root.Object().SetActive(false); });
    // A claim from either popup ends here, so the rewards are listed in the same way for both.
    OnEvent(menu.Logic, assets->Claimed).Connect(panel, [] { MenuEvents().OpenResults->Raise(); });

    // The order of these calls is the order of the rows in the popup. They also set the panel's
    // views, and all of that has to be done before the popup first opens, since opening it calls
    // UpdateUI.
    AddPicture(popup.Body, Icons::Mine, 560, 760);
    popup.Body.Label("The mine works while you are away.").Tint(Theme().MutedText);
    AddTimeBar(popup, panel);
    AddRewardViews(popup.Body, panel);
    AddClaimButtons(popup.Body, panel);
    AddQuickMineButton(popup.Body, quickMine);
    AddSideButton(menu, popup);
}

} // namespace Content
