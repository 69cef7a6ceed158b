/*
 * Drives the arena from the end of the countdown to victory, defeat or an early exit, and checks
 * steering, paths, camera, lava, experience and bots. SetUp enters the scene; the helpers then
 * touch the joystick as a player would, or fell rivals directly to bring on the end of the fight.
 * Hero and Rivals look the fighters up anew at each call, so deaths and scene changes leave no
 * stale list behind. Walks and paths take their places from the loaded layout.
 */
#include "content/GameTest.h"
#include "content/battle/BattleShared.h"
#include "content/battle/scene/Arenas.h"
#include "content/battle/world/ArenaLayout.h"
#include "content/progression/Progression.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiQueries.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/level_end/LevelEndPanel.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/bots/states/EnemyStateMachine.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/joystick/TorvelinJoystick.h"

namespace {

using namespace Content;
using namespace Engine;
using namespace Game;

/// The first arena, just after the countdown.
class ArenaSceneTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        EnterScene(SceneIndex::Arena1);
        ASSERT_TRUE(Play("wait-text FIGHT!"));
    }

    static const ArenaLayout& Layout() { return *Arenas().Layout; }
    ActorHealth& Hero() const { return Find<ActorHealth>("Player"); }
    Vector3 Position() const { return Hero().GetTransform().Position(); }

    std::vector<Ref<ActorHealth>> Rivals() const
    {
        auto fighters = SceneObject::FindAll<ActorHealth>();
        // A fallen rival stays in the scene for a while, so being found is not enough to count as
        // alive.
        std::erase_if(fighters, [](const auto& fighter) { return fighter->IsPlayer() || fighter->IsDead(); });
        return fighters;
    }

    /// As a shot does it: the damage, then the report.
    void KillRivals(std::size_t left)
    {
        // Ends because a fallen rival drops out of Rivals(); with 0 left, the last kill wins the
        // fight.
        while (Rivals().size() > left) {
            ActorHealth& rival = *Rivals().front();
            rival.TakeDamage(rival.MaxHealth, Hero());
            KillInfoCollector::CollectKillInfo(Hero(), rival, &Assets::Get<EquipmentDataSo>("Gun"));
        }
    }

    /// Holds the joystick over that way.
    void Walk(Vector3 from, Vector3 way, float seconds)
    {
        // Stays set after the walk, so a test that needs a mortal hero must switch it off again.
        Hero().SetImmortal(true);
        Hero().GetTransform().SetPosition(from);
        const Vector2 press{270, 400};
        // The direction on the ground, x and z, becomes x and y on the screen. The finger ends 150
        // units from the press, whatever the length of the given way.
        const Vector2 held = press + Vector2{way.X, way.Z}.Normalized() * 150;
        Player.Touch(PointerEvent::Kind::Down, press);
        Player.Step();
        Player.Touch(PointerEvent::Kind::Move, held);
        // The condition is never met, so this runs for the whole time and serves to note the
        // height on the way.
        Player.WaitUntil(
            [this] {
                Highest = std::max(Highest, Position().Y);
                return false;
            },
            seconds);
        Player.Touch(PointerEvent::Kind::Up, held);
        Player.Step();
    }

    // The greatest height over all walks of a test; Walk does not reset it, so a later walk cannot
    // be judged by it alone.
    float Highest = 0.0f;
};

TEST_F(ArenaSceneTest, TheJoystickSteersAtOnceWhenTheCountdownEnds)
{
    // No panel of the countdown keeps the first touch of the fight, wherever it comes down.
    for (const Vector2 press : {Vector2{270, 400}, Vector2{270, 900}, Vector2{100, 1100}}) {
        Player.Touch(PointerEvent::Kind::Down, press);
        Player.Step();
        Player.Touch(PointerEvent::Kind::Move, press - Vector2{0, 150});
        Player.Step();
        EXPECT_NE(Find<Torvelin::TorvelinJoystick>().GetPosition(), Vector2()) << press.X << "," << press.Y;
        // Lifted before the next round, so that the next press counts as a new first touch.
        Player.Touch(PointerEvent::Kind::Up, press - Vector2{0, 150});
        Player.Step();
    }
}

TEST_F(ArenaSceneTest, BotsCanWalkFromEverySpawnPointToEverythingWorthHaving)
{
    auto& graph = Find<NavigationGraph>();
    for (const Footprint& spawn : Layout().Spawns) {
        for (const LootSpot& loot : Layout().Loot) {
            const Vector3 end = graph.FindPath(spawn.Center, loot.Area.Center).Points.back();
            // A solid piece fills its own place, so a path may stop up to 2 units short of it;
            // other loot must be reached within 0.3.
            ASSERT_LT(Distance(end, loot.Area.Center), loot.IsSolid() ? 2.0f : 0.3f) << EnumName(loot.Kind);
        }
    }
    const PadSpot& pad = Layout().Pads.front();
    // Besides arriving, the path to the landing place must use a link, which stands for the throw.
    EXPECT_TRUE(graph.FindPath(pad.Area.ToWorld({0, 0, -3}), pad.Landing).Link);
}

TEST_F(ArenaSceneTest, ThePlayerClimbsRampsIsThrownByPadsAndCannotLeave)
{
    const Ramp& ramp = Layout().Terraces.front().Ramps.front();
    // Starts two units before the middle of the ramp and heads along its forward axis, so the peak
    // reached should be the ramp's height.
    Walk(ramp.Area.ToWorld({0, 0, -2}), ramp.Area.Rotation() * Vector3::Forward(), 1.2f);
    EXPECT_NEAR(Highest, ramp.Height, 0.1f);

    const PadSpot& pad = Layout().Pads.front();
    Walk(pad.Area.ToWorld({0, 0, -2}), pad.Landing - pad.Area.Center, 0.6f);
    // The joystick is released by now; the throw has to carry the player the rest of the way.
    Player.Wait(2.5f);
    EXPECT_LT(Distance(Position(), pad.Landing), 0.5f);

    for (const float angle : {10.0f, 123.75f, 213.0f}) {
        // Starts one unit inside the edge and pushes straight outwards. With a radius of 20 the
        // player must be held at about 19.5.
        Walk(Polar(angle, Layout().Radius - 1), Polar(angle, 1), 1.5f);
        EXPECT_NEAR(Position().Length(), Layout().Radius - 0.5f, 0.2f);
    }
}

TEST_F(ArenaSceneTest, TheWholeRangeAndTheNamesInItAreInViewBelowTheHud)
{
    // Units over the ground of the top of a fighter's name.
    constexpr float NAME_HEIGHT = 3.8f;
    for (const Vector2 size : {Vector2{540, 1260}, Vector2{540, 1170}, Vector2{900, 1200}}) {
        Application::Current().SetScreenSize(size);
        Player.Wait(4);
        // The lower edge of the resource bar as a share of the screen's height, to compare with
        // viewport coordinates.
        const float hudBottom = UiQueries::ScreenRect(Find<UiBlock>("Resources")).Min.Y / size.Y;
        const Vector3 centre = Camera::Main()->WorldToViewportPoint(Position());
        // The hero belongs in the middle of the part below the bar: if that ends at 0.8, he stands
        // at 0.4.
        EXPECT_NEAR(centre.Y, hudBottom / 2, 0.02f) << size.X << "x" << size.Y;

        const float range = Find<EnemyDetector>("Player").GetRange();
        // Follows the rim of the range in 24 directions, 15 degrees apart, at the ground and at
        // the height of a name.
        for (float angle = 0; angle < 360; angle += 15) {
            for (const float height : {0.0f, NAME_HEIGHT}) {
                const Vector3 seen =
                    Camera::Main()->WorldToViewportPoint(Position() + Polar(angle, range) + Vector3::Up() * height);
                EXPECT_TRUE(seen.X > 0 && seen.X < 1 && seen.Y > 0 && seen.Y < hudBottom)
                    << size.X << "x" << size.Y << " at " << angle << " and " << height;
            }
        }
    }
}

TEST_F(ArenaSceneTest, AWinListsAndPaysTheXpOfEveryKillTheLastOneToo)
{
    int aliveAtReport = 0;
    // Overwritten by each report, so in the end it holds the count seen by the last one, which
    // must come through although that kill ends the fight.
    KillInfoCollector::OnKillInfoCollected->Connect(
        *this, [&](const KillInfo&) { aliveAtReport = BattleValues().AliveCount->Value(); });
    KillRivals(1);
    ASSERT_TRUE(Play("wait 0.5\n expect VS"));
    KillRivals(0);
    EXPECT_EQ(aliveAtReport, 1);

    ASSERT_TRUE(Play("wait-text VICTORY!\n wait 1"));
    // Seven rivals at 10 XP each.
    EXPECT_EQ(Find<LevelEndPanel>("WinScreen").XpAmountText->Text(), "70");
    EXPECT_TRUE(Play("expect-save CurrentLevel 2"));
    // The 70 XP may raise the level and leave another remainder, so either sign of payment is
    // accepted.
    EXPECT_TRUE(Progression().CurrentLevel->Value() > 1 || Progression().CurrentXp->Value() == 70);
}

TEST_F(ArenaSceneTest, TheEndStopsThePlayerAndTheLavaAndTheWinnerCannotBurn)
{
    Hero().SetImmortal(true);
    // Immortal only until the lava has come in by more than 3 units, so that the spot one unit
    // from the edge, used next, lies in it.
    ASSERT_TRUE(Player.WaitUntil([] { return BattleValues().LavaRadius->Value() < Layout().Radius - 3; }));
    Hero().SetImmortal(false);
    Hero().GetTransform().SetPosition(Polar(10, Layout().Radius - 1));
    // The finger is not lifted again in this test, so the player can stop only because the fight
    // has ended.
    Player.Touch(PointerEvent::Kind::Down, {270, 400});
    Player.Step();
    Player.Touch(PointerEvent::Kind::Move, {270, 600});
    Player.Step(2);
    const auto movement = Hero().GetObject().GetComponentInChildren<IMovableActor>();
    ASSERT_TRUE(movement->IsMoving());

    KillRivals(0);
    // Read right after the win; the same value six seconds later shows that the lava stood still.
    const float radius = BattleValues().LavaRadius->Value();
    Player.Wait(6);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_EQ(BattleValues().LavaRadius->Value(), radius);
}

TEST_F(ArenaSceneTest, TheLavaKillsWhoeverStaysAtTheEdgeAndThatIsALoss)
{
    KillRivals(1);
    // Switched off but not killed: he cannot shoot, and the fight is not won, so the lava decides
    // it.
    Rivals().front()->GetObject().SetActive(false);
    Hero().GetTransform().SetPosition(Polar(10, Layout().Radius - 1));
    ASSERT_TRUE(Player.WaitUntil([this] { return Hero().IsDead(); }));
    // A death by lava names the victim as his own killer.
    EXPECT_EQ(Hero().KillerHealthCore(), &Hero());
    EXPECT_TRUE(Play("expect-not VS\n wait-text DEFEATED\n expect-not VICTORY!\n expect-save CurrentLevel null"));
}

TEST_F(ArenaSceneTest, ThePlayersStatsStartBeforeEveryBotWhateverTheOrderOfArrival)
{
    int equipped = 0;
    // The handlers must be on the bots before they put on their equipment, so they are connected
    // as soon as a scene has loaded.
    Scenes::OnLoaded().Connect(*this, [&] {
        for (const auto holder : SceneObject::FindAll<BotEquipmentHolder>()) {
            holder->OnEquipmentsChanged.Connect(*this, [&] {
                ++equipped;
                // Above zero means that the player's stats were already built when the bot
                // reported his equipment.
                EXPECT_GT(Progression().PlayerStats->Value()->BuiltAtLevel(), 0);
            });
        }
    });
    for (const SceneIndex arena : {SceneIndex::Arena1, SceneIndex::Arena2, SceneIndex::Arena3}) {
        EnterScene(arena);
    }
    // Proves that the check above really ran: three arenas with seven bots make 21. The arena of
    // SetUp was loaded before the connection and is not counted.
    EXPECT_EQ(equipped, 3 * 7);
}

TEST_F(ArenaSceneTest, AFallenBotStopsThinkingFirstAndNoLateLevelRaisesIt)
{
    const Ref<ActorHealth> bot = Rivals().front();
    const auto machine = bot->GetComponent<EnemyStateMachine>();
    ASSERT_TRUE(machine->IsActive());
    // Starts as true, so the test also fails if OnDeath is never raised.
    bool wasThinking = true;
    bot->OnDeath.Connect(*this, [&] { wasThinking = machine->IsActive(); });
    bot->TakeDamage(bot->MaxHealth, nullptr);
    EXPECT_FALSE(wasThinking);

    Player.Wait(0.3f);
    for (const auto& holder : bot->BattleStats->BattleStatHolders) {
        holder->LevelUp();
    }
    EXPECT_TRUE(bot->IsDead());
    // The reference turns false once the bot's object has been destroyed.
    EXPECT_TRUE(Player.WaitUntil([&] { return !bot; }, 6.0f));
}

TEST_F(ArenaSceneTest, QuittingBeforeTheEndScreenStillPaysTheXp)
{
    // Leaves one rival fewer than there are, which is one kill and so 10 XP.
    KillRivals(Rivals().size() - 1);
    Hero().TakeDamage(Hero().MaxHealth, nullptr);
    EXPECT_TRUE(Play("wait 0.5\n expect-not DEFEATED\n relaunch 1\n expect-save PlayerXp 10"));
}

} // namespace
