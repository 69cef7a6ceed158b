#include "content/menu/TopBar.h"

#include "torvelin/currency/MoneyText.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

Ui::Builder AddCounter(const Ui::Builder& bar, const char* name, const char* icon, CurrencyType currency)
{
    const auto counter = bar.Group(name).Height(Theme().Touch).MaxWidth(380);
    const auto pill = counter.Shape("Pill", Theme().Ink, INFINITE).Height(84).Margin({.Left = 30});
    const auto amount = pill.Label("0").Size(Ui::FILL, Ui::FILL).Margin({.Left = 76, .Right = 24});

    // On the icon, since the flying rewards aim at it.
    auto& money = counter.Icon(icon, 112).At(Align::Left).Add<MoneyText>();
    money.Text = amount;
    money.Type = currency;
    return counter;
}

} // namespace

TopBar AddTopBar(const Ui::Builder& screen)
{
    const UiTheme& theme = Theme();
    // Wider and higher than its room, so that only its lower outline shows.
    const auto root = screen.Panel("TopBar").Radius(0).Height(theme.TopBarHeight + theme.Outline).AsRow();
    root.At(Align::Top, 0, theme.Outline).Margin(Insets::Symmetric(-theme.Outline, 0)).Padding({36, 36, 44, 10});

    const auto level = root.Group("PlayerLevel").Height(theme.Touch);
    const auto coins = AddCounter(root, "Coins", "Coin", CurrencyType::Coin);
    const auto gems = AddCounter(root, "Gems", "Gem", CurrencyType::Gem);
    return {root, level, coins, gems, root.IconButton("OpenSettings", "Gear")};
}

} // namespace Content
