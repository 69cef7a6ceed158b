/*
 * Builds the strip with the player's level, the coin and gem counters and the settings button. The
 * level's texts and bar follow shared progression values, and the counters are kept by a money
 * component on their icons. The badge and both icons are also marked as targets for flying
 * rewards.
 */
#include "content/menu/TopBar.h"

#include "content/progression/FlyingRewards.h"
#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "game/progression/xp/PlayerXpController.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/currency/MoneyText.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

Ui::Builder AddLevel(const Ui::Builder& bar)
{
    const ProgressionAssets& player = Progression();
    const auto level = bar.Group("PlayerLevel").Height(Theme().Touch);
    // The margin leaves room for the badge, which is 118 wide and so covers the first 118 - 76 =
    // 42 units of the bar. The text's left margin of 44 keeps it clear of that.
    const auto track = level.Bar("XpBar", Theme().Blue).Height(72).Margin({.Left = 76});
    track.Get<TorvelinProgressBar>().Source = ProgressSource::RefValue;
    track.Get<TorvelinProgressBar>().Reference = player.XpRatio;
    const auto xp = track.Label("", Theme().SmallFont).Size(Ui::FILL, Ui::FILL).Margin({.Left = 44, .Right = 10});
    // The ratio tells when to refresh, while the two numbers come from the controller, for example
    // "40/100". The controller must therefore exist whenever this runs.
    Follow(level.Object(), player.XpRatio, [&text = xp.Get<TextBlock>()] {
        const auto& controller = *Game::PlayerXpController::Instance();
        text.SetText(Format("{}/{}", controller.Xp(), controller.GetTargetXpOnThisLevel()));
    });

    const auto badge = level.Card("LevelBadge", Theme().Purple).Size(118).Radius(INFINITE).At(Align::Left);
    Follow(level.Object(), player.CurrentLevel, [&text = badge.Label("", 60).Size(96, 80).Get<TextBlock>()] {
        text.SetText(std::to_string(Progression().CurrentLevel->Value()));
    });
    MarkFlyTarget(badge.Object(), player.FlyTargets.Xp);
    return level;
}

Ui::Builder AddCounter(const Ui::Builder& bar, const char* name, const Icons::Picture& icon, CurrencyType currency)
{
    const auto counter = bar.Group(name).Height(Theme().Touch).MaxWidth(380);
    const auto pill = counter.Shape("Pill", Theme().Ink, INFINITE).Height(84).Margin({.Left = 30});
    // The number's room starts at 30 + 76 = 106, about where the 112 wide icon ends.
    const auto amount = pill.Label("0").Size(Ui::FILL, Ui::FILL).Margin({.Left = 76, .Right = 24});

    // On the icon, since the flying rewards aim at it.
    auto& money = counter.Icon(icon, 112).At(Align::Left).Add<MoneyText>();
    // The component lives on the icon but writes into the pill's label.
    money.Text = amount;
    money.Type = currency;
    const RewardFlyTargets& targets = Progression().FlyTargets;
    // Whatever is not Coin gets the gem target, so a third currency would need a branch of its
    // own.
    MarkFlyTarget(money.GetObject(), currency == CurrencyType::Coin ? targets.Coin : targets.Gem);
    return counter;
}

} // namespace

TopBar AddTopBar(const Ui::Builder& screen)
{
    const UiTheme& theme = Theme();
    // Wider and higher than its room, so that only its lower outline shows.
    const auto root = screen.Panel("TopBar").Radius(0).Height(theme.TopBarHeight + theme.Outline).AsRow();
    root.At(Align::Top, 0, theme.Outline).Margin(Insets::Symmetric(-theme.Outline, 0)).Padding({36, 36, 44, 10});

    const auto level = AddLevel(root);
    const auto coins = AddCounter(root, "Coins", Icons::Coin, CurrencyType::Coin);
    const auto gems = AddCounter(root, "Gems", Icons::Gem, CurrencyType::Gem);
    // The gear is created last and so comes after the counters in the row.
    return {root, level, coins, gems, root.IconButton("OpenSettings", Icons::Gear)};
}

} // namespace Content
