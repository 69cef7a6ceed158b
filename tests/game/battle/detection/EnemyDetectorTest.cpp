/*
 * Tests how the player's detector chooses a target, drops enemies and tells listeners, along with
 * the range ring and the vision arc. The fixture provides a player with a ring and counts every
 * change the detector reports. Tests move, kill or destroy bots and then let frames pass, since
 * entering, leaving and the regular search for the nearest enemy take effect as the game runs. The
 * counts add up over a whole test.
 */
#include "game/battle/detection/EnemyDetector.h"

#include "engine/physics/Physics.h"
#include "engine/ui/UiBlock.h"
#include "game/battle/detection/RangeIndicator.h"
#include "game/battle/detection/VisionArcHelper.h"
#include "game/support/CombatTest.h"

namespace {

using namespace Engine;
using namespace Game;

class EnemyDetectorTest : public Testing::CombatTest {
protected:
    ActorHealth& Player = AddPlayer({}, [](ActorHealth& player) {
        auto& ring = player.GetObject().AddChild("Range").Add<RangeIndicator>();
        // The ring needs both its block, to be resized, and the spawner of the same fighter.
        ring.RangeBlock = ring.GetObject().Add<UiBlock>();
        ring.Spawner = player.WeaponSpawner;
    });
    EnemyDetector& Detector = Part<EnemyDetector>(Player);
    // Listening starts once the player exists, and the reference always shows the current count.
    int& Changes = CountOf(Detector.OnDetectionResultChanged);
};

TEST_F(EnemyDetectorTest, TheNearestEnemyIsTheTargetAndTheEarlierWinsATie)
{
    ActorHealth& first = AddBot({4, 0, 0});
    Settle();
    ActorHealth& second = AddBot({-4, 0, 0});
    // Settling between the two bots makes the first one the earlier arrival, which decides the tie
    // at distance 4.
    Settle();
    EXPECT_EQ(Detector.EnemiesInRange.size(), 2U);
    EXPECT_EQ(Detector.ClosestEnemy, &first);

    second.GetTransform().SetPosition({-3, 0, 0});
    // The nearest enemy is searched for only every few frames, so one frame more than the interval
    // is sure to include a search.
    Step(EnemyDetector::CHECK_FRAME_RATE + 1);
    EXPECT_EQ(Detector.ClosestEnemy, &second);
    EXPECT_TRUE(IsShown(first, "PassiveRing"));
    EXPECT_TRUE(IsShown(second, "ActiveRing"));
    EXPECT_FALSE(IsShown(Player, "PassiveRing") || IsShown(Player, "ActiveRing"));
    EXPECT_EQ(Changes, 2);
}

TEST_F(EnemyDetectorTest, EnemiesThatDieOrLeaveAreDroppedWithTheirRings)
{
    ActorHealth& dying = AddBot({3, 0, 0});
    ActorHealth& leaving = AddBot({-4, 0, 0});
    Settle();

    Kill(dying);
    EXPECT_EQ(Detector.ClosestEnemy, &leaving);
    EXPECT_EQ(Changes, 3);
    leaving.GetTransform().SetPosition({-9, 0, 0});
    Settle();
    // This bot is already out of range, so its death must not raise the count beyond the 4 reached
    // when it left.
    Kill(leaving);

    EXPECT_EQ(Changes, 4);
    EXPECT_FALSE(Detector.ClosestEnemy);
    // The remembered place is where the enemy was last detected, not the -9 it moved to.
    EXPECT_TRUE(Testing::Near(Detector.GetLastDetectedPosition(), {-4, 0, 0}, 0.05f));
    for (const ActorHealth* bot : {&dying, &leaving}) {
        EXPECT_FALSE(IsShown(*bot, "PassiveRing") || IsShown(*bot, "ActiveRing"));
    }
}

TEST_F(EnemyDetectorTest, TheDeadNeverEnterAndThoseWhoGoWithoutNoticeAreSweptOut)
{
    ActorHealth& drained = AddBot({3, 0, 0});
    ActorHealth& destroyed = AddBot({-3, 0, 0});
    ActorHealth& corpse = AddBot({0, 0, 20});
    Settle();
    // The bot is emptied of health while still far away, so it is already dead when it enters the
    // range.
    corpse.SetCurrentHealth(0);
    corpse.GetTransform().SetPosition({0, 0, 3});
    Step(3);
    EXPECT_EQ(Changes, 2);

    // Neither exit goes through Kill, so the detector has to find and remove these entries itself.
    drained.SetCurrentHealth(0);
    destroyed.GetObject().Destroy();
    Settle();
    EXPECT_TRUE(Detector.EnemiesInRange.empty());
}

TEST_F(EnemyDetectorTest, AnEvolutionWidensTheRangeAndItsRing)
{
    AddBot({6, 0, 0});
    Settle();
    EXPECT_FALSE(Detector.ClosestEnemy);

    LevelUp(Player, DamageStat);
    Step(3);
    EXPECT_TRUE(Detector.ClosestEnemy);
    // A ring 12 across reaches 6 units from the player, the distance of the bot that is now
    // detected.
    EXPECT_EQ(Part<UiBlock>(Player).CalculatedSize(), (Vector2{12, 12}));
}

TEST_F(EnemyDetectorTest, AVisionArcFillsTheSpaceBehindItsWall)
{
    Make<VisionArcHelper>([](VisionArcHelper& arc) {
        arc.GetObject().Layer = RESOURCE;
        arc.ViewRadius = 10;
        arc.ViewAngle = 90;
        arc.MeshHeight = 2;
        arc.MeshResolution = 8;
    });
    Step();

    // The arc opens 45 degrees to each side of forward. (6, 7.5) is inside at about 39 degrees and
    // a distance of 9.6; (9, 3) is near enough but at about 72 degrees. The others fail by
    // distance and by height.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 1, 9}, true}, {{6, 1, 7.5f}, true}, {{0, 1, 11}, false}, {{0, 3, 9}, false}, {{9, 1, 3}, false}};
    for (const auto& [point, isInside] : cases) {
        // The probe is only 0.1 wide, so a point well behind the outer wall is found only if the
        // arc is solid.
        EXPECT_EQ(!Physics::OverlapSphere(point, 0.1f, LayerMask::Of(RESOURCE)).empty(), isInside);
    }
}

} // namespace
