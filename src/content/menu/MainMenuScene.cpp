/*
 * Puts the main menu together: first the camera, wallet, player stats and music, then the frame of
 * the menu, then each feature into that frame. MenuScreen::Build has to run before the features,
 * since they all receive its result and place their parts in its pages, popups or logic object.
 * The equipment page must exist before the tutorial, which is given what that page returns.
 */
#include "content/menu/MainMenuScene.h"

#include "content/audio/Sounds.h"
#include "content/chapters/ChaptersPage.h"
#include "content/daily_reward/DailyRewards.h"
#include "content/equipment/EquipmentPage.h"
#include "content/menu/BattlePage.h"
#include "content/menu/MenuScreen.h"
#include "content/mining/Mining.h"
#include "content/missions/MissionPanel.h"
#include "content/progression/PlayerServices.h"
#include "content/progression/Progression.h"
#include "content/scenes/SceneBasics.h"
#include "content/settings/Settings.h"
#include "content/skills/SkillsPage.h"
#include "content/store/StorePage.h"
#include "content/tutorial/MenuTutorial.h"
#include "engine/render/Camera.h"
#include "game/menus/widgets/BattleRewardFlyIn.h"
#include "torvelin/settings/SettingsPanel.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

/// Until the scene has faded in.
constexpr float FLY_IN_DELAY = 0.3f;

void AddSettings(const MenuScreen& menu)
{
    SettingsPanelController& settings = AddSettingsPanel(menu.Popups);
    menu.TopBar.Settings.OnClick([&settings] { settings.SetPanelActive(true); });
}

// The fly-in gets two chances: shortly after the scene starts, and again after each claimed level.
// If a level is unpaid at the start, the first call does nothing and the claim triggers it
// instead, so the fly-in does not play behind the level-up popup.
void AddBattleRewardFlyIn(const MenuScreen& menu)
{
    auto& flyIn = menu.Logic.Add<Game::BattleRewardFlyIn>();
    flyIn.PlayerLevel = Progression().CurrentLevel;
    OnMoment(menu.Logic, ExecutionTime::Started, FLY_IN_DELAY)
        .Connect(flyIn, &Game::BattleRewardFlyIn::PlayUnlessALevelIsUnpaid);
    OnEvent(menu.Logic, MenuEvents().LevelUpClaimed).Connect(flyIn, &Game::BattleRewardFlyIn::PlayUnlessALevelIsUnpaid);
}

} // namespace

void BuildMainMenuScene()
{
    AddAudioListener(AddSceneBasics().GetObject());
    AddWallet();
    AddPlayerStats(SceneObject::Create("PlayerStats"));
    AddMusic(Sounds().MenuTune);

    const MenuScreen menu = MenuScreen::Build();
    AddBattlePage(menu);
    const EquipmentPage equipment = AddEquipmentPage(menu);
    AddSkillsPage(menu);
    AddChaptersPage(menu);
    AddStorePage(menu);
    AddDailyRewardPanel(menu);
    AddMissionPanel(menu);
    AddMiningPanels(menu);
    AddSettings(menu);
    AddBattleRewardFlyIn(menu);
    AddMenuTutorial(menu, equipment);
}

} // namespace Content
