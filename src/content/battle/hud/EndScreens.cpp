/*
 * Builds what follows a decided battle: one object that counts the XP and runs the ending, and a
 * hidden screen for each outcome the battle can have. AddEnding makes the two controllers first,
 * since the screens are wired to the same BattleEnding. When an outcome's event comes,
 * BattleEnding begins with that screen's object. Once enabled, the screen plays its jingle by
 * itself, and its button loads the main menu. The rewards reach it through its LevelEndPanel,
 * which is handed the widgets to fill.
 */
#include "content/battle/hud/EndScreens.h"

#include "content/SceneIndex.h"
#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/scene/Arenas.h"
#include "content/progression/Progression.h"
#include "content/progression/RewardGrid.h"
#include "content/scenes/SceneBasics.h"
#include "content/ui/Icons.h"
#include "game/battle/level_end/BattleEnding.h"
#include "game/battle/level_end/LevelEndPanel.h"
#include "game/progression/xp/BattleXpController.h"
#include "torvelin/boot/SceneComponents.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

// Room on the screen for 35 cards, which is more than a battle drops.
constexpr int REWARD_COLUMNS = 5;
// Five columns take 5 * 170 = 850 units before the gaps, which come out of the popup's width less
// its paddings; 35 cards make seven rows.
constexpr float REWARD_CARD = 170.0f;

constexpr float PICTURE_SIZE = 520.0f;
constexpr float DIMMER_ALPHA = 0.86f;
constexpr float PANEL_DELAY = 0.2f;
// Longer than PANEL_DELAY, so the button starts to pop in after the reward panel has started.
constexpr float BUTTON_DELAY = 0.45f;

/// What tells the win screen from the loss screen.
struct Outcome {
    const char* Name;
    const char* Title;
    const char* Remark;
    // Dereferenced while the screen is built, so it must not be null.
    const Icons::Picture* Picture;
    Swatch Banner;
    Color Rays;
    SoundEffects Jingle;
    GameEvent* Event;
};

void AddRewardList(const Ui::Builder& parent, LevelEndPanel& rewards)
{
    const UiTheme& theme = Theme();
    const auto panel = parent.Panel("RewardPanel").Size(theme.PopupWidth, Ui::FIT).Padding(36).AsColumn();
    panel.PopsIn(PANEL_DELAY).Label("Rewards", theme.HeadingFont).Tint(theme.GoldText);
    const RewardGrid grid =
        RewardGrid::Add(panel.Well("Well").Height(Ui::FIT).Padding(theme.Gap), REWARD_COLUMNS, REWARD_CARD);

    // The XP card is a fixed child of the same grid that is handed over as the container, so the
    // grid is never quite empty.
    rewards.XpAmountText = PlainCard::MakeXp(grid.Root.Group("Xp"), REWARD_CARD).Count;
    rewards.RewardContainer = grid.Root;
    rewards.CoinRewardView = grid.Coin;
    rewards.EquipmentRewardView = grid.Equipment;
    rewards.TokenRewardView = grid.Token;
}

void AddEndScreen(const Ui::Builder& screens, const Outcome& outcome, BattleEnding& ending)
{
    const UiTheme& theme = Theme();
    // Hidden from the start, so that the enabled moment below comes when the screen is shown and
    // not while it is built.
    const auto screen = screens.Group(outcome.Name).Hidden();
    screen.Dimmer().Tint(theme.Backdrop.Dark.WithAlpha(DIMMER_ALPHA));
    const auto column = screen.Group("Column").AsColumn(theme.Gap * 1.5f, Justify::Center);
    const auto picture = column.Group("Picture").Size(PICTURE_SIZE).PopsIn();
    // The rays are 2.4 * 520 = 1248 units across, so they reach far beyond the picture of 520.
    picture.Rays(2.4f * PICTURE_SIZE, outcome.Rays);
    picture.Icon(*outcome.Picture, PICTURE_SIZE).Pulses(0.03f);
    column.Ribbon(outcome.Title, outcome.Banner).PopsIn();
    column.Label(outcome.Remark).Margin({.Top = theme.Gap, .Bottom = theme.Gap});
    AddRewardList(column, screen.Add<LevelEndPanel>());

    auto& loader = screen.Add<SceneLoader>();
    loader.SceneIndex = BuildIndex(SceneIndex::MainMenu);
    const auto room = column.Group("Next").Size(560, 180).Margin({.Top = theme.Gap}).PopsIn(BUTTON_DELAY);
    room.Button("Continue", "Continue", theme.Yellow).Size(Ui::FILL, Ui::FILL).OnClick(loader, &SceneLoader::LoadScene);

    OnMoment(screen.Object(), ExecutionTime::Enabled)
        .Connect(AddUiSfx(screen.Object(), outcome.Jingle), &SfxPlayer::Play);
    // The builder is a local, so the lambda keeps a copy of it; `ending` is a component of a scene
    // object and is captured by reference.
    OnEvent(ending.GetObject(), outcome.Event).Connect(ending, [&ending, screen] { ending.Begin(screen.Object()); });
}

/// With the win screen, and with the loss screen if the battle `canBeLost`.
BattleXpController& AddEnding(bool canBeLost)
{
    SceneObject& object = SceneObject::Create("BattleEnding");
    auto& xp = object.Add<BattleXpController>();
    xp.PlayerKillCountRef = BattleValues().PlayerKills;
    xp.StatController = Progression().PlayerStats;
    xp.PlayerGetsKill = BattleEvents().PlayerKill;
    OnEvent(object, BattleEvents().Start).Connect(xp, [&xp] { xp.SetActive(true); });

    auto& ending = object.Add<BattleEnding>();
    ending.Xp = xp;
    ending.Delay = Arenas().EndDelay;

    const UiTheme& theme = Theme();
    const auto screens = Ui::Builder::Screen("EndScreens", ScreenOrder::SCREEN + 1);
    AddEndScreen(screens,
                 {"WinScreen", "VICTORY!", "You are the last one standing!", &Icons::Trophy, theme.Orange,
                  theme.GoldText, SoundEffects::BattleWin, BattleEvents().Won},
                 ending);
    // Without the loss screen nothing here listens to the Lost event, which leaves a loss wholly
    // to the scene.
    if (canBeLost) {
        AddEndScreen(screens,
                     {"LossScreen", "DEFEATED", "You keep all that you found.", &Icons::Grave, theme.Red,
                      theme.MutedText.WithAlpha(0.4f), SoundEffects::BattleLose, BattleEvents().Lost},
                     ending);
    }
    return xp;
}

} // namespace

void AddBattleEnding() { AddEnding(true); }

// The controller is returned so that a scene with its own way of losing can still reach the XP of
// the battle.
BattleXpController& AddWinEnding() { return AddEnding(false); }

} // namespace Content
