/*
 * Checks the closing lava circle and the damage outside it. ShrinkTimeController moves a shared
 * radius through its waits and shrinks, the shader updater passes that radius on for drawing, and
 * LavaDamageDealer compares a fighter's position with it. The damage tests leave the controller
 * out and keep the radius fixed at 10.
 */
#include "engine/render/Material.h"
#include "game/battle/lava/LavaDamageDealer.h"
#include "game/battle/lava/LavaViews.h"
#include "game/battle/lava/ShrinkTimeController.h"
#include "game/support/CombatTest.h"
#include "torvelin/events/GameEvent.h"

namespace Game {

using namespace Engine;

namespace {

using Torvelin::FloatRef;

class LavaRulesTest : public Testing::CombatTest {
protected:
    FloatRef& Radius = Assets::Add<FloatRef>("Radius", 10.0f);
};

TEST_F(LavaRulesTest, TheCircleClosesStepByStepAtOneSpeedAndFinishesOnce)
{
    Make<LavaShaderUpdater>([&](LavaShaderUpdater& updater) { updater.CurrentRadius = &Radius; });
    auto& lava = Make<ShrinkTimeController>([&](ShrinkTimeController& controller) {
        controller.IsShrinking = &Assets::Add<Torvelin::BoolRef>("IsShrinking");
        controller.WaitTimer = &Assets::Add<FloatRef>("Wait");
        controller.ShrinkTimer = &Assets::Add<FloatRef>("Shrink");
        controller.ShrinkingFinished = &Assets::Add<Torvelin::GameEvent>("Finished");
        controller.CurrentRadius = &Radius;
        // Replaces the fixture's radius of 10 when the controller takes over.
        controller.StartRadius = 30;
        // The total includes the waits: 35 - 10 - 5 leaves 20 seconds for the 20 units from 30 to
        // 10, so the circle closes at 1 unit a second in both steps.
        controller.TotalShrinkTime = 35;
        controller.Steps = {{.WaitTime = 10, .TargetRadius = 20}, {.WaitTime = 5, .TargetRadius = 10}};
    });
    int& finishes = CountOf(lava.ShrinkingFinished->OnRaise);
    Step();
    EXPECT_FLOAT_EQ(lava.WaitTimer->Value(), 10);

    // Active time adds up to 4, 13, 22 and 34 seconds. At 13 the first shrink has run for 3
    // seconds: radius 27, 7 seconds to go. At 22 the second wait has 3 of its 5 seconds left.
    const struct {
        float Run, Radius;
        bool IsShrinking;
        float Timer;
    } moments[] = {{4, 30, false, 6}, {9, 27, true, 7}, {9, 20, false, 3}, {12, 11, true, 1}};
    for (const auto& moment : moments) {
        RunFor(1); // Paused: it counts for nothing.
        lava.ActivateLava();
        RunFor(moment.Run);
        lava.DeactivateLava();
        EXPECT_NEAR(Radius.Value(), moment.Radius, 0.1f);
        EXPECT_EQ(lava.IsShrinking->Value(), moment.IsShrinking);
        EXPECT_NEAR((moment.IsShrinking ? lava.ShrinkTimer : lava.WaitTimer)->Value(), moment.Timer, 0.1f);
    }
    EXPECT_EQ(finishes, 0);
    // The first round crosses 35 seconds and finishes; the second must not finish again.
    for (int i = 0; i < 2; ++i) {
        lava.ActivateLava();
        RunFor(1.1f);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(ShaderGlobals().GetFloat("_LavaRadius"), 10.0f);
    lava.SetEnabled(false);
    // Disabling the controller opens the drawn circle to 100, although the game radius stays where
    // it was.
    EXPECT_EQ(ShaderGlobals().GetFloat("_LavaRadius"), 100.0f);
}

TEST_F(LavaRulesTest, ItBurnsThroughTheHealthStatInTheKillTimeOnlyOutsideTheCircle)
{
    // The edge itself is still inside, and height is ignored: (0, 50, 9) is 9 from the centre. At
    // 10.1 the lava takes 50 of 200 in ninety steps.
    const struct {
        Vector3 Position;
        float Health;
    } cases[] = {{{10, 0, 0}, 200}, {{0, 50, 9}, 200}, {{0, 0, -10.1f}, 150}};
    for (const auto& test : cases) {
        ActorHealth& fighter = AddBot(test.Position);
        Settle();
        // Settling may have moved the fighter, and the border cases need the exact spot.
        fighter.GetTransform().SetPosition(test.Position);
        fighter.SetMaxHealth(200, false);
        auto& lava = fighter.GetObject().Add<LavaDamageDealer>();
        lava.CurrentLavaRadius = &Radius;
        lava.HealthController = fighter;
        Step(90);
        EXPECT_NEAR(fighter.CurrentHealth(), test.Health, 0.1f);
        // Lava damage names the victim as its own killer; an unburnt fighter has none such.
        EXPECT_EQ(fighter.KillerHealthCore() == &fighter, test.Health < 200);
    }
}

TEST_F(LavaRulesTest, ADealerWithoutStatsSaysSoOnce)
{
    Make<LavaDamageDealer>();
    // Three steps give the dealer the chance to repeat its message.
    Step(3);
    EXPECT_TRUE(TakeError("StatControllerCore is not found in children."));
}

TEST_F(LavaRulesTest, NeitherTheDeadNorTheHealthlessBurn)
{
    ActorHealth& corpse = AddBot({0, 0, 20});
    Settle();
    const int& deaths = CountOf(corpse.OnDeath);
    // One dealer watches the corpse's health and the other has no health at all. Both stand
    // outside the circle, so only those conditions hold them back.
    for (const Ref<Torvelin::HealthCore>& health : {Ref<Torvelin::HealthCore>(corpse), Ref<Torvelin::HealthCore>()}) {
        auto& lava = corpse.GetObject().Add<LavaDamageDealer>();
        lava.CurrentLavaRadius = &Radius;
        lava.HealthController = health;
    }
    Kill(corpse);
    Step(30);
    // Thirty steps in the lava must not kill the fighter a second time.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(corpse.CurrentHealth(), 0);
}

} // namespace

} // namespace Game
