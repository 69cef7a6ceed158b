/*
 * Records health notices and deaths of one component in a string, so that the tests can check
 * amounts and order together.
 */
#include "torvelin/health/HealthCore.h"

#include "engine/core/Format.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class TracedHealth final : public HealthCore {
public:
    std::string Trace;

    void Die() override { Trace += "die;"; }

private:
    // The handlers connect on start, which is why the fixture takes a step before a test does any
    // damage.
    void Started() override
    {
        OnHealthChanged.Connect(*this, [this](float change) { Trace += Format("{};", change); });
        OnDeath.Connect(*this, [this] { Trace += KillerHealthCore() ? "killed;" : "died;"; });
    }
};

class HealthCoreTest : public Testing::EngineTest {
protected:
    HealthCoreTest() { Step(); }

    TracedHealth& Health = Make<TracedHealth>();
    BasicHealth& Attacker = Make<BasicHealth>();
};

TEST_F(HealthCoreTest, AnOverhealAndAnOverkillEachGiveTheExcessBackInASecondNotice)
{
    Health.TakeDamage(10, nullptr);
    Health.Heal(30);
    Health.TakeDamage(105, Attacker);

    // From 100: -10 gives 90, 30 gives 120 and -20 returns it to 100. Then -105 gives -5 and 5
    // brings it to 0. Die runs before OnDeath, and the attacker is known by then.
    EXPECT_EQ(Health.Trace, "-10;30;-20;-105;5;die;killed;");
    EXPECT_EQ(Health.CurrentHealth(), 0.0f);
}

TEST_F(HealthCoreTest, TheImmortalNoticeNoDamage)
{
    Health.SetImmortal(true);
    Health.TakeDamage(500, Attacker);

    EXPECT_EQ(Health.Trace, "");
    EXPECT_FALSE(Health.KillerHealthCore());
}

TEST_F(HealthCoreTest, ANewMaximumKeepsTheFractionOrRefills)
{
    Health.TakeDamage(50, nullptr);
    Health.SetMaxHealth(200, true);
    // 50 of 100 is half, so half of 200.
    EXPECT_EQ(Health.CurrentHealth(), 100.0f);
    Health.SetMaxHealth(300, false);
    EXPECT_EQ(Health.CurrentHealth(), 300.0f);

    // With a maximum of zero there is no fraction to keep, and the next maximum is expected to
    // start full.
    Health.SetMaxHealth(0, true);
    Health.SetMaxHealth(80, true);
    EXPECT_EQ(Health.CurrentHealth(), 80.0f);
}

} // namespace
