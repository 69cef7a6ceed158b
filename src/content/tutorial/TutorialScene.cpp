/*
 * Assembles the tutorial battle in one pass: world, player, HUD, hint bar, win ending, lessons and
 * the way back after a loss. The player and the HUD are made before the lessons, which are built
 * on them. The battle itself begins only later, when a starter object raises the start event.
 * After a loss the completed flag of the basic tutorial decides between the main menu and another
 * try.
 */
#include "content/tutorial/TutorialScene.h"

#include "content/SceneIndex.h"
#include "content/battle/BattleShared.h"
#include "content/battle/fighters/Fighters.h"
#include "content/battle/hud/BattleHud.h"
#include "content/battle/hud/EndScreens.h"
#include "content/battle/scene/Arenas.h"
#include "content/battle/scene/BattleParts.h"
#include "content/battle/world/ArenaLayout.h"
#include "content/battle/world/World.h"
#include "content/chapters/Chapters.h"
#include "content/scenes/SceneBasics.h"
#include "content/tutorial/BattleLessons.h"
#include "content/tutorial/Lessons.h"
#include "content/wiring/Wiring.h"
#include "engine/scene/Scenes.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/loot/RewardMagnets.h"
#include "game/menus/tutorial/OpponentHelpers.h"
#include "game/progression/xp/BattleXpController.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr int MAP_NO = 1;

ActorHealth& AddPlayer(const Footprint& spawn)
{
    SceneObject& player = Fighters().Player.Instantiate(spawn.Center, spawn.Rotation());
    ActorHealth& health = *player.GetComponent<ActorHealth>();
    auto& mercy = player.Add<DamageReduceHelper>();
    mercy.ImmortalTime = Tutorials().ImmortalTime;
    mercy.HealthCore = health;
    // Fetching the loot is a lesson.
    player.GetComponentInChildren<RewardMagnet>(Inactive::Include)->AutoCollectOnLastKill = false;
    return health;
}

/// In place of a loss screen.
void AddRetry(TutorialController& tutorial)
{
    // A last shot may have beaten the rival all the same.
    const auto isBeaten = [] { return TutorialController::IsCompleted(TutorialController::BASIC_TUTORIAL); };
    // An object of its own, because a loss switches the tutorial's object off while the delayed
    // scene change has still to come.
    SceneObject& retry = SceneObject::Create("Retry");
    OnEvent(retry, BattleEvents().Lost).Connect(tutorial, [&tutorial, isBeaten] {
        tutorial.GetObject().SetActive(false);
        if (!isBeaten()) {
            InfoBar::ActivateInfoBar(Tutorials().RetryText, InfoBarIconType::You);
        }
    });
    // The flag is asked again after the delay, not carried over from the loss, so a win recorded
    // in between still leads to the main menu.
    OnEvent(retry, BattleEvents().Lost, Tutorials().RetryDelay).Connect(retry, [isBeaten] {
        Scenes::Load(BuildIndex(isBeaten() ? SceneIndex::MainMenu : SceneIndex::Tutorial));
    });
}

} // namespace

void BuildTutorialScene()
{
    const ArenaLayout& layout = *Tutorials().Layout;
    AddBattleBasics();
    BattleValues().LavaRadius->SetValue(Arenas().Lava.StartRadius);
    AddWorld(layout, MAP_NO);
    // The first spawn is the player's, so the layout needs at least one.
    ActorHealth& player = AddPlayer(layout.Spawns.front());

    const Ui::Builder hud = AddBattleHud();
    AddHintBar(Ui::Builder::Screen("Hints", ScreenOrder::TUTORIAL));
    // Its clock is stopped, so that the XP is the kill's however long the player takes.
    AddWinEnding().SetEnabled(false);

    // Only the writer ends with this function. The controller it made stays on its scene object,
    // which is why handlers may keep a reference to it.
    Lessons lessons(TutorialController::BASIC_TUTORIAL);
    AddBattleLessons(lessons, player, hud);
    lessons.Controller.IsTutorialLevel = Chapters().IsTutorialLevel;
    Chapters().IsTutorialLevel->SetValue(true);
    AddRetry(lessons.Controller);

    SceneObject& starter = SceneObject::Create("Starter");
    // Raised from the starter's own Started moment and not directly, so that everything built
    // above is connected before the battle starts.
    OnMoment(starter, ExecutionTime::Started).Connect(starter, [&starter] { BattleEvents().Start->Raise(&starter); });
}

} // namespace Content
