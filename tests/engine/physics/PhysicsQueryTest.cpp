/*
 * Checks that raycasts and overlap queries find colliders exactly where their surfaces are, in a
 * fixed order, and with changes visible at once. The tests place shapes whose surface points can
 * be worked out by hand, then query just within and just beyond reach of them. Further tests cover
 * masks, triggers, full result buffers and input that is not a number.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/TestScenery.h"

namespace {

using namespace Engine;
using namespace Testing;

using PhysicsQueryTest = EngineTest;

Collider& AddPyramid(Vector3 position, bool isConvex)
{
    auto& pyramid = AddCollider<MeshCollider>("Pyramid", position);
    // The index list holds the four sloping sides and no base, so without the convex option the
    // mesh is open below. Scaled by 2, the side towards +X satisfies x + y = 2, which gives the
    // surface point (1, 1, 0) used in the cases.
    pyramid.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}}, {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0});
    pyramid.SetConvex(isConvex);
    pyramid.GetTransform().SetLocalScale(2.0f);
    return pyramid;
}

TEST_F(PhysicsQueryTest, EveryKindOfColliderIsFoundWhereItsSurfaceIs)
{
    Collider& turned = AddBlock({10, 0, 0}, {2, 2, 2});
    // A cube of side 2 turned by 45 degrees has its upper right face centred one unit from the
    // middle along the diagonal, at (0.7071, 0.7071).
    turned.GetTransform().SetRotation(Quaternion::Euler(0, 0, 45));
    const Vector3 slanted = Vector3(1, 1, 0).Normalized();
    const struct {
        Collider& Target;
        Vector3 Surface;
        Vector3 Normal;
    } cases[] = {
        {AddBlock({0, 0, 0}, {4, 2, 4}), {1.9f, 1, 1.9f}, Vector3::Up()},
        {turned, {10.7071f, 0.7071f, 0}, slanted},
        {AddCollider<SphereCollider>("Ball", {20, 0, 0}, 1.0f), {20.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
        {AddCollider<CapsuleCollider>("Pill", {30, 0, 0}, 1.0f, 4.0f), {30.6f, 1.8f, 0}, {0.6f, 0.8f, 0}},
        {AddPyramid({40, 0, 0}, true), {41, 1, 0}, slanted},
        {AddPyramid({50, 0, 0}, false), {51, 1, 0}, slanted},
    };
    for (const auto& [target, surface, normal] : cases) {
        SCOPED_TRACE(surface.X);
        // The direction has length 3 on purpose of the check below: distances are in world units,
        // so the surface 5 units down is out of reach at 4.9. Counted in lengths of the direction,
        // 4.9 would reach 14.7 units.
        const Ray down{surface + Vector3(0, 5, 0), Vector3::Down() * 3.0f};
        const std::optional<RaycastHit> hit = Physics::Raycast(down);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Collider.Get(), &target);
        EXPECT_TRUE(Near(hit->Point, surface));
        EXPECT_TRUE(Near(hit->Normal, normal, 0.01f));
        EXPECT_FALSE(Physics::Raycast(down, 4.9f));

        const Vector3 off = surface + normal * 0.5f;
        EXPECT_TRUE(Near(target.ClosestPoint(off), surface, 0.01f));
        EXPECT_EQ(Physics::OverlapSphere(off, 0.52f).size(), 1U);
        EXPECT_EQ(Physics::OverlapSphere(off, 0.48f).size(), 0U);
        // Turns the thin box so that its Y axis follows the normal. Its sizes are half extents:
        // from 0.5 away, 0.52 reaches the surface and 0.48 falls 0.02 short.
        const Quaternion facing = Quaternion::FromTo(Vector3::Up(), normal);
        EXPECT_EQ(Physics::OverlapBox(off, {0.1f, 0.52f, 0.1f}, facing).size(), 1U);
        EXPECT_EQ(Physics::OverlapBox(off, {0.1f, 0.48f, 0.1f}, facing).size(), 0U);
    }
}

TEST_F(PhysicsQueryTest, RaysGoByDistanceAndHonourMasksTriggersAndTheirOrigin)
{
    AddBlock({0, 0, 0}, {1, 1, 1});
    Collider& far = AddBlock({0, 0, 9}, {1, 1, 1});
    far.GetObject().Layer = 4;
    Collider& trigger = AddBlock({0, 0, 3}, {1, 1, 1});
    trigger.SetTrigger(true);

    // The default ray starts at the origin, inside the first block, and that block is not
    // reported. The front face of the block at 9 is at 8.5.
    const std::vector<RaycastHit> hits = Physics::RaycastAll({});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].Collider.Get(), &trigger);
    EXPECT_NEAR(hits[1].Distance, 8.5f, 1e-3f);
    EXPECT_EQ(Physics::Raycast({}, 20, LayerMask::Of(4))->Collider.Get(), &far);
    EXPECT_EQ(Physics::Raycast({}, 20, LayerMask::All(), Triggers::Ignore)->Collider.Get(), &far);
}

TEST_F(PhysicsQueryTest, AFullBufferKeepsTheNearestAndOfEqualsTheOlder)
{
    AddBlock({4, 0, 0}, {1, 1, 1});
    Collider& older = AddBlock({2, 0, 0}, {1, 1, 1});
    AddBlock({-2, 0, 0}, {1, 1, 1});
    Collider& nearest = AddBlock({0, 0, 1}, {1, 1, 1});
    // Switching it off and on must not make it count as newer than the block at -2, which is
    // equally far away.
    older.SetEnabled(false);
    older.SetEnabled(true);

    std::array<Ref<Collider>, 2> buffer;
    EXPECT_EQ(Physics::OverlapSphere({}, 10, buffer), 2);
    EXPECT_EQ(buffer[0].Get(), &nearest);
    EXPECT_EQ(buffer[1].Get(), &older);
}

TEST_F(PhysicsQueryTest, QueriesSeeChangesWithoutWaitingForAStep)
{
    SceneObject& parent = SceneObject::Create("Parent");
    auto& ball = parent.AddChild("Ball", {0, 0, 1}).Add<SphereCollider>();
    const auto isAt = [](Vector3 point) { return !Physics::OverlapSphere(point, 0.1f).empty(); };
    for (const float x : {0.0f, 5.0f, 10.0f}) {
        parent.GetTransform().SetPosition({x, 0, 0});
        EXPECT_TRUE(isAt({x, 0, 1}));
        EXPECT_FALSE(isAt({x - 5, 0, 1}));
    }
    // Centred at x = 10, a radius of 6 reaches down to x = 4, so the point at 5, empty a moment
    // ago, is now inside.
    ball.SetRadius(6);
    EXPECT_TRUE(isAt({5, 0, 1}));
    parent.SetActive(false);
    EXPECT_FALSE(isAt({10, 0, 1}));
}

TEST_F(PhysicsQueryTest, SenselessInputFindsNothing)
{
    const Vector3 nowhere(NAN, 0, 0);
    AddFloor();
    AddCollider<MeshCollider>("Empty", {}).SetConvex(true);
    Collider& lost = AddBlock(nowhere, {1, 1, 1});
    Step(2);

    EXPECT_FALSE(Physics::Raycast({nowhere, Vector3::Down()}));
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, nowhere}));
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, {}}));
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, Vector3::Down()}, 0));
    EXPECT_TRUE(Physics::OverlapSphere(nowhere, 5).empty());
    EXPECT_TRUE(Physics::OverlapBox({}, nowhere).empty());
    // Just the floor is found: neither the empty mesh nor the block without a real position
    // counts. Once that block gets a proper position it is found again, so the bad one did no
    // lasting harm.
    EXPECT_EQ(Physics::OverlapSphere({}, 5).size(), 1U);
    lost.GetTransform().SetPosition({});
    EXPECT_EQ(Physics::OverlapSphere({}, 5).size(), 2U);
    // Index 1 points past the single vertex.
    EXPECT_THROW(AddCollider<MeshCollider>("Broken", {}).SetMesh({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
}

} // namespace
