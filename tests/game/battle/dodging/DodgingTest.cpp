/*
 * Checks how danger zones are hit-tested, escaped and expired. The first two tests question shapes
 * and a zone manager directly, without running time; the last two give zones to a DodgeController
 * in a scene and run the clock past their two-second life.
 */
#include "engine/render/LineRenderer.h"
#include "game/battle/dodging/DodgeController.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Game;

using DodgingTest = Testing::EngineTest;

std::shared_ptr<SphereInfo> Sphere(Vector3 center, float radius)
{
    auto sphere = SphereInfo::At(center);
    sphere->Radius = radius;
    return sphere;
}

TEST_F(DodgingTest, ABoxTurnsWithItsProjectileButDoesNotRoll)
{
    const auto box = BoxInfo::At({10, 0, 0}, Quaternion::Euler(0, 90, 90));
    box->HalfExtents = {1, 0.1f, 4};
    // The yaw of 90 lays the half extent 4 along X and 1 along Z. A roll would stand the 1 upright
    // and make (10, 1, 0) a hit. The last point is 0.4 past both edges, about 0.57 from the
    // corner, so a radius of 0.5 misses.
    const std::pair<Vector3, bool> cases[] = {{{14, 0, 0}, true},
                                              {{14.6f, 0, 0}, false},
                                              {{10, 0, 1.4f}, true},
                                              {{10, 1, 0}, false},
                                              {{14.4f, 0, 1.4f}, false}};
    for (const auto& [position, isInside] : cases) {
        EXPECT_EQ(box->IsPointInside(position, 0.5f), isInside);
    }
}

TEST_F(DodgingTest, TheSafePositionIsTheNearestFreeGridPointOrStayingPut)
{
    const Vector3 here{3.3f, 1, -7.7f};
    // In the second row a step of 1 ends 2 from the zone's centre, beyond 1.2 + 0.5. From the
    // centre itself 1 is too close, so the step is 2. A radius of 8 leaves no free point to find.
    const struct {
        Vector3 ZoneOffset;
        float Radius;
        Vector3 Step;
    } cases[] = {{{9, 0, 0}, 1, {}}, {{-1, 0, 0}, 1.2f, {1, 0, 0}}, {{}, 1.2f, {-2, 0, 0}}, {{}, 8, {}}};

    for (const auto& row : cases) {
        DodgeZoneManager zones(0.5f);
        zones.AddInfo(Sphere(here + row.ZoneOffset, row.Radius));
        EXPECT_TRUE(Testing::Near(zones.GetSafePosition(here), here + row.Step));
    }
    EXPECT_EQ(DodgeZoneManager(0).GetSafePosition(here), here);
}

TEST_F(DodgingTest, AZoneLastsTwoSecondsOrUntilItsProjectileGoes)
{
    auto& controller = Make<DodgeController>();
    const auto brief = Sphere({}, 1);
    controller.NotifyProjectile(brief);
    controller.NotifyProjectile(brief);
    EXPECT_TRUE(controller.IsInDanger());
    // One destruction has to clear both notifications; a repeated one must not leave a zone
    // behind.
    brief->OnDestroyed.Invoke(*brief);
    EXPECT_FALSE(controller.IsInDanger());

    RunFor(1.0f);
    controller.NotifyProjectile(Sphere({}, 1));
    RunFor(1.9f);
    EXPECT_TRUE(controller.IsInDanger());
    RunFor(0.2f);
    EXPECT_FALSE(controller.IsInDanger());
}

TEST_F(DodgingTest, TheDebugViewOutlinesEachZoneWhileItLasts)
{
    auto& controller = Make<DodgeController>([](DodgeController& made) { made.DrawDebug = true; });
    const auto outlines = [&] {
        return std::ranges::count_if(controller.GetComponentsInChildren<LineRenderer>(),
                                     [](const auto& line) { return line->IsEnabled(); });
    };
    controller.AddRandomBox();
    controller.AddRandomSphere();
    Step();
    EXPECT_EQ(outlines(), 4);
    // Two of the four lines go with the zones; the other two stay enabled.
    RunFor(2.1f);
    EXPECT_EQ(outlines(), 2);
}

} // namespace
