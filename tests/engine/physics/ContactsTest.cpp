/*
 * Checks which enter and exit messages a trigger gives as colliders move, change or vanish. The
 * tests arrange a scene, let physics steps run and compare the logged lines: a plus with the other
 * object's name for an entry, a minus for an exit. The fixture's reading helper empties the zone's
 * log, so an expectation covers just the time since the previous reading.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "support/TestScenery.h"

namespace {

using namespace Engine;
using namespace Testing;

using Lines = std::vector<std::string>;

class ContactsTest : public EngineTest {
protected:
    ContactsTest() { Zone.SetTrigger(true); }

    static Collider& AddBall(std::string name, Vector3 position)
    {
        return AddCollider<SphereCollider>(std::move(name), position);
    }

    Lines Heard()
    {
        Step(3);
        return std::exchange(Log.Lines, {});
    }

    // Must stay above Log: members are initialised in this order, and Log is attached to the
    // zone's object.
    SphereCollider& Zone = AddCollider<SphereCollider>("Zone", {}, 2.0f);
    ContactLog& Log = Zone.GetObject().Add<ContactLog>();
};

TEST_F(ContactsTest, EveryWayOfPartingGivesOneExit)
{
    const std::function<void(Collider&)> partings[] = {
        [](Collider& ball) {
            ball.GetTransform().SetPosition({9, 0, 0});
        },
        [](Collider& ball) { ball.SetEnabled(false); },
        [](Collider& ball) { ball.GetObject().SetActive(false); },
        [](Collider& ball) { ball.GetObject().Destroy(); },
        [](Collider& ball) { ball.DestroyComponentImmediately(); },
        [](Collider& ball) { ball.SetTrigger(true); },
        [](Collider& ball) { ball.GetObject().Layer = 7; },
        [this](Collider&) { Zone.SetRadius(1); },
    };
    Physics::SetLayersCollide(7, 0, false);
    // Shrinking the zone has to be the last parting because it lasts: a later ball, placed 2 units
    // away, would no longer be entered.
    for (const auto& part : partings) {
        SCOPED_TRACE(&part - partings);
        Collider& ball = AddBall("Ball", {2, 0, 0});
        EXPECT_EQ(Heard(), Lines{"+Ball"});
        ball.GetTransform().SetPosition({0, 0, 2});
        EXPECT_EQ(Heard(), Lines{});
        part(ball);
        EXPECT_EQ(Heard(), Lines{"-Ball"});
    }
}

TEST_F(ContactsTest, BothSidesAndTheirBodiesHearButNotWithinOneBody)
{
    SceneObject& fighter = SceneObject::Create("Fighter");
    fighter.Add<Rigidbody>().SetKinematic(true);
    auto& heard = fighter.Add<ContactLog>();
    fighter.AddChild("Hand").Add<SphereCollider>();
    // Senses overlaps Hand as well, but both belong to the fighter's body, so the body's log holds
    // a single line, for Zone.
    fighter.AddChild("Senses").Add<SphereCollider>().SetTrigger(true);

    EXPECT_EQ(Heard(), Lines{"+Hand"});
    EXPECT_EQ(heard.Lines, Lines{"+Zone"});
}

TEST_F(ContactsTest, APooledTriggerDoesNotSweepFromWhereItLastWas)
{
    AddBall("Between", {10, 0, 0});
    Step(3);
    Zone.GetObject().SetActive(false);
    Zone.GetObject().SetActive(true);
    // Only the side effect counts: physics takes in the reactivated zone while it is still at the
    // origin, so a sweep to 20 would cross the ball at 10.
    Physics::OverlapSphere({}, 1);
    Zone.GetTransform().SetPosition({20, 0, 0});
    EXPECT_EQ(Heard(), Lines{});

    // Now the zone stays active while it goes from 20 to 0, so the ball at 10, touched at neither
    // end, is entered and left on the way.
    Zone.GetTransform().SetPosition({});
    EXPECT_EQ(Heard(), (Lines{"+Between", "-Between"}));
}

TEST_F(ContactsTest, AReceiverMayRemoveCollidersWhoseTurnHasNotCome)
{
    AddBall("First", {});
    Collider& second = AddBall("Second", {});
    Collider& third = AddBall("Third", {});
    AddBall("Fourth", {});
    Log.OnTriggerEntered.Connect(*this, [&](Collider& other) {
        if (other.GetObject().Name == "First") {
            // Second and Third have not been reported yet, so they leave no line; First has, so
            // its removal still owes an exit.
            second.GetObject().DestroyImmediately();
            third.SetEnabled(false);
            other.GetObject().DestroyImmediately();
        }
    });

    EXPECT_EQ(Heard(), (Lines{"+First", "-First", "+Fourth"}));
}

TEST_F(ContactsTest, AConvexMeshTriggerHearsABodyThatIsMovedThroughIt)
{
    auto& wedge = AddCollider<MeshCollider>("Wedge", {0, 0, 10});
    wedge.SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {-1, 2, -1}, {1, 2, -1}, {0, 2, 1}});
    wedge.SetConvex(true);
    wedge.SetTrigger(true);
    auto& heard = wedge.GetObject().Add<ContactLog>();
    Rigidbody& body = AddBall("Ball", {0, 1, 20}).GetObject().Add<Rigidbody>();
    body.SetKinematic(true);
    // The wedge spans z from 9 to 11: the ball is inside at 10.5 and 9.5 and clear of it at 7.
    for (const float z : {20.0f, 10.5f, 9.5f, 7.0f, 6.0f}) {
        body.SetPosition({0, 1, z});
        Step();
    }
    EXPECT_EQ(heard.Lines, (Lines{"+Ball", "-Ball"}));
}

} // namespace
