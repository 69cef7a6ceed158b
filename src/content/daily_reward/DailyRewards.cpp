/*
 * Reads the daily reward calendars from data and builds the popup and side button for them.
 * Loading has to come first: it makes a reward library of each calendar and keeps pointers to them
 * in a shared static. The panel then hands these to the reward system, makes one card a day, and
 * gives the cards to the popup's controller, which is linked to the same system. One flag,
 * CanCollect, joins the rest: the system holds it, while the footer's note and the side button's
 * dots follow it.
 */
#include "content/daily_reward/DailyRewards.h"

#include "content/audio/Sounds.h"
#include "content/chapters/Chapters.h"
#include "content/menu/FeatureLocks.h"
#include "content/menu/MenuScreen.h"
#include "content/menu/RewardRecipes.h"
#include "content/progression/Cards.h"
#include "content/ui/Icons.h"
#include "content/ui/Popup.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "game/menus/daily_reward/DailyRewardSystem.h"
#include "game/menus/daily_reward/DailyRewardViews.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

constexpr int DAYS = DailyRewardSystem::NumberOfDaysInTheWeek;
constexpr int DAYS_IN_A_ROW = 3;
constexpr float CARD_HEIGHT = 410.0f;
constexpr float SINGLE_REWARD_SIZE = 236.0f;

struct DailyRewardAssets {
    std::vector<RewardLibrary*> Calendars;
    BoolRef* CanCollect = NewAsset<BoolRef>("CanCollectDailyReward");
};

Static<DailyRewardAssets> assets;

void ReadCalendars(const AssetNode& root)
{
    // Each key at the root of the file names one calendar, and its list holds that calendar's
    // rewards, one recipe a day.
    for (const auto& [name, days] : root.Fields()) {
        auto& calendar = days.Define<RewardLibrary>(name);
        for (const AssetNode& day : days.Items()) {
            calendar.RewardList.push_back(ReadRewardRecipe(day));
        }
        // The panel builds exactly DAYS cards, so a calendar must have an entry for each of them,
        // no fewer and no more.
        days.Check(std::ssize(calendar.RewardList) == DAYS, Format("{} days", DAYS));
        assets->Calendars.push_back(&calendar);
    }
    root.Check(!assets->Calendars.empty(), "at least one calendar");
}

DailyRewardElement& AddDayCard(const Builder& row, int day, SfxPlayer& claimSound)
{
    const UiTheme& theme = Theme();
    const auto card = row.Group(Format("Day{}", day)).Height(CARD_HEIGHT);
    auto& element = card.Add<DailyRewardElement>();
    // The last day stands out: its waiting card is purple, and its reward below is laid out at
    // NORMAL_CARD instead of SINGLE_REWARD_SIZE.
    element.NotReadyBg = card.Card("NotReady", day == DAYS ? theme.Purple : theme.Card);
    element.ReadyBg = card.Card("Ready", theme.Yellow);
    element.CollectedBg = card.Card("Collected", theme.Backdrop);
    element.DayTextBlock = card.Label("", theme.HeadingFont).At(Align::Top, 0, -16);
    element.RewardHolderTransform = card.Row("Rewards", 20).At(Align::Center, 0, -34);
    GiveRewardCards(element, day == DAYS ? NORMAL_CARD : SINGLE_REWARD_SIZE);

    const auto cover = card.Shape("CollectedOverlay", theme.Shadow, theme.CardRadius);
    cover.Icon(Icons::Tick, 170).At(Align::Center, 0, -34).Tint(theme.Green.Light).PopsIn();
    element.CollectedOverlay = cover;

    const auto claim = card.Card("CanCollect", theme.Green).Size(240, 92).Pin(Align::Bottom, 0, 14).Pulses();
    claim.Label("Claim");
    element.CanCollectIndicator = claim;

    // A tap has two handlers, the claim and its sound. The days share one SfxPlayer, made by the
    // caller.
    card.OnClick(element, &DailyRewardElement::Collect).OnClick(claimSound, &SfxPlayer::Play);
    element.CollectButton = card;
    // The backgrounds and the overlay already tell the states apart, so a disabled button leaves
    // the card's colours alone.
    element.CollectButton->DimOnDisable = false;
    return element;
}

} // namespace

void LoadDailyRewards(AssetLoader& loader) { loader.ReadFile("data/daily_rewards.json", ReadCalendars); }

void AddDailyRewardPanel(const MenuScreen& menu)
{
    auto& system = menu.Logic.Add<DailyRewardSystem>();
    // The calendars are handed over here, so the file must have been read by now.
    system.Libraries = assets->Calendars;
    system.CanCollectDailyReward = assets->CanCollect;

    const auto popup = Ui::Popup::Add(menu.Popups, "DailyReward", FeatureName(*Chapters().DailyReward));
    auto& calendar = popup.Root.Add<DailyRewardUIController>();
    calendar.RewardSystem = system;
    popup.Body.Label("Come back every day for more!").Tint(Theme().MutedText);

    SfxPlayer& claimSound = AddUiSfx(menu.Logic, SoundEffects::BattleRewardsClaim);
    // Rows begin at day 1, 4, 7 and so on. The second test of the inner loop cuts the last row
    // short: with 7 days, the third row would hold day 7 alone.
    for (int first = 1; first <= DAYS; first += DAYS_IN_A_ROW) {
        const auto row = popup.Body.Row("Days").Margin({.Bottom = Theme().Lip});
        for (int day = first; day < first + DAYS_IN_A_ROW && day <= DAYS; ++day) {
            calendar.RewardElements.emplace_back(AddDayCard(row, day, claimSound));
        }
    }
    const auto footer = popup.Body.Group("NextReward").Height(64);
    calendar.NextRewardTimeTextBlock = footer.Label("").Tint(Theme().GoldText);
    SceneObject& ready = footer.Label("Today's reward is ready!").Tint(Theme().GoldText).Object();
    // The note is visible only while the flag is true. It shares the footer with the time label.
    Follow(footer.Object(), assets->CanCollect, [&ready] { ready.SetActive(assets->CanCollect->Value()); });

    const SideButton side =
        menu.AddSideButton(MenuSide::Left, "OpenDailyReward", Icons::UnlockDaily, Chapters().DailyReward);
    side.Button.Opens(popup.Root);
    side.Dots.Follow({assets->CanCollect});
}

} // namespace Content
