/*
 * Reads the three layers of a health bar and its number as one line of text, at chosen moments of
 * the animation. Health changes are made on the health component, and the bar follows them: damage
 * leaves a trail behind the main bar, while a heal runs ahead of it.
 */
#include "torvelin/health/HealthBar.h"

#include "engine/core/Format.h"
#include "engine/ui/TextBlock.h"
#include "support/EngineTest.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/health/HealthCore.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class HealthBarTest : public Testing::EngineTest {
protected:
    HealthBarTest() { Settle(); }

    // Long enough for the animations tested here to finish; in the constructor it lets the bar
    // fill first.
    void Settle() { RunFor(0.35f); }

    /// The number, then the damage layer, the main bar and the heal layer in percent.
    std::string Shown() const
    {
        const auto percent = [](const Ref<TorvelinProgressBar>& bar) { return RoundToInt(bar->Progress() * 100); };
        return Format("{}: {} {} {}", Bar.HealthText->Text(), percent(Bar.DamageDelayedBar),
                      percent(Bar.CurrentHealthBar), percent(Bar.HealDelayedBar));
    }

    // Health must be declared before Bar, whose setup already uses it.
    BasicHealth& Health = Make<BasicHealth>();
    HealthBar& Bar = Make<HealthBar>([this](HealthBar& bar) {
        bar.HealthController = Health;
        bar.HealthText = Make<TextBlock>();
        bar.BarsParent = bar.GetObject().AddChild("Bars");
        bar.CurrentHealthBar = Make<TorvelinProgressBar>();
        bar.DamageDelayedBar = Make<TorvelinProgressBar>();
        bar.HealDelayedBar = Make<TorvelinProgressBar>();
    });
};

TEST_F(HealthBarTest, DamageShowsAtOnceWithATrailAndTheNumberRoundsUp)
{
    Health.TakeDamage(87.8f, nullptr);
    RunFor(0.1f);
    // 100 - 87.8 leaves 12.2. The main bar drops at once, while the trail and the number wait.
    EXPECT_EQ(Shown(), "100: 100 12 0");
    Settle();
    // 12.2 is shown as 13 but fills 12 percent.
    EXPECT_EQ(Shown(), "13: 12 12 0");
}

TEST_F(HealthBarTest, AHealDuringADamageAnimationLeadsTheMainBar)
{
    Health.TakeDamage(50, nullptr);
    Step();
    Health.Heal(20);
    // The heal ends the trail immediately and shows the goal of 70 on its own layer; the main bar
    // climbs there from 50.
    EXPECT_EQ(Shown(), "70: 0 50 70");
    Settle();
    EXPECT_EQ(Shown(), "70: 0 70 70");
}

TEST_F(HealthBarTest, TheBarsHideAfterDeathAndComeBackFullWithAReset)
{
    Health.TakeDamage(150, nullptr);
    Settle();
    EXPECT_FALSE(Bar.BarsParent->IsActiveSelf());

    Health.ResetHealth();
    RunFor(0.2f);
    EXPECT_TRUE(Bar.BarsParent->IsActiveSelf());
    EXPECT_EQ(Shown(), "100: 0 100 0");
}

} // namespace
