/*
 * Fills the battle tab with one column: the chapter's badge, its win bar and the play button. The
 * badge's controller sits on the menu's logic object, while the picture and the caption it drives
 * sit on the page. AddBattlePage then joins the parts by events: a change of the badge lets the
 * win bar try its next rewards, and the win bar's results lift the block on the menu. The play
 * button stands apart from this and picks its scene at the moment of the tap.
 */
#include "content/menu/BattlePage.h"

#include "content/SceneIndex.h"
#include "content/battle/BattleShared.h"
#include "content/chapters/Chapters.h"
#include "content/chapters/WinBar.h"
#include "content/menu/MenuScreen.h"
#include "content/ui/Icons.h"
#include "game/battle/flow/BattleLoading.h"
#include "game/menus/chapters/ChapterBadge.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterRewardController.h"
#include "game/menus/chapters/ChapterSo.h"
#include "game/menus/widgets/DecorativeMotions.h"
#include "torvelin/boot/SceneComponents.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

MainScreenChapterController& AddBadge(const Ui::Builder& column, SceneObject& logic)
{
    const auto badge = column.Group("ChapterBadge").AsColumn(0, Justify::Center);
    const auto stage = badge.Group("Stage").Size(900);
    stage.Rays(1200, Theme().Text.WithAlpha(0.3f));
    const auto picture = stage.Icon(nullptr, 820);
    auto& drift = picture.Add<InfinitySymbolMovement>();
    drift.Speed = 0.7f;
    drift.XScale = 12.0f;
    drift.YScale = 14.0f;

    auto& element = badge.Add<ChapterMainUi>();
    element.ChapterIcon = picture;
    element.ChapterNameTextBlock = badge.Ribbon("").Width(620).Find("Caption");

    // Kept on the logic object, which is always active, so the controller goes on working while
    // another tab hides the badge.
    auto& controller = logic.Add<MainScreenChapterController>();
    controller.Element = element;
    controller.Library = Chapters().Library;
    controller.ChaterCompleteEvent = MenuEvents().ChapterBadgeChanged;
    return controller;
}

void AddPlayButton(const Ui::Builder& column)
{
    // The outer place has the fixed size and the pulse, and the button merely fills it.
    const auto play = column.Group("PlayPlace").Size(700, 240).Pulses(0.02f).Button("Play", Theme().Yellow);
    play.Size(Ui::FILL, Ui::FILL).Icon(Icons::TabBattle, 140);
    play.Label("Play", 130);

    // Both loaders are set up in advance and the tap chooses between them. They are components of
    // the button itself, so the references its click handler captures live as long as the button
    // does.
    auto& firstArena = play.Add<BattleSceneLoader>();
    firstArena.BattleLoadSceneIndex = BuildIndex(SceneIndex::BattleLoading);
    firstArena.NextSceneIndex = BuildIndex(SceneIndex::Arena1);
    firstArena.NextSceneIndexRef = BattleValues().NextSceneIndex;
    auto& roulette = play.Add<SceneLoader>();
    roulette.SceneIndex = BuildIndex(SceneIndex::Roulette);
    // Asked on each tap and not while building, so the answer is current. Before the first victory
    // the tap loads BattleLoading with Arena1 as the next scene; after it, the tap loads Roulette.
    play.OnClick([&firstArena, &roulette] {
        if (Chapters().Library->HasWonABattle()) {
            roulette.LoadScene();
        } else {
            firstArena.LoadScene();
        }
    });
}

} // namespace

void AddBattlePage(const MenuScreen& menu)
{
    const auto column = menu.Page(MenuTab::Battle).Group("Main").AsColumn(70).Padding({0, 0, 110, 120});
    // Behind the side buttons.
    column.Object().GetTransform().SetSiblingIndex(0);
    const MainScreenChapterController& badge = AddBadge(column, menu.Logic);
    ChapterRewardController& winBar = AddWinBar(column, menu.Logic);
    AddPlayButton(column);

    // The last chest blocks the menu. Its payment swaps the badge, and then the results panel shows what has opened.
    OnEvent(menu.Logic, badge.ChaterCompleteEvent)
        .Connect(winBar, &ChapterRewardController::TryAddNextUnlockableRewards);
    OnEvent(menu.Logic, winBar.ChapterRewardPanelWillOpen).Connect(winBar, [] { MenuEvents().UnblockMenu->Raise(); });
}

} // namespace Content
