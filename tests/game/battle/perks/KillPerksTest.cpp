/*
 * Reports kills by hand and checks the two perks that answer them, one with health and one with
 * stacked speed. The perk flag is saved before the controller under test starts, and the kill
 * event then drives the effect.
 */
#include "game/battle/perks/KillPerks.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/progression/perks/StatPerks.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/support/LootTest.h"

namespace Game {

using namespace Engine;

namespace {

class KillPerksTest : public Testing::LootTest {
protected:
    ActorHealth& AddHealer()
    {
        ActorHealth& player = AddPlayer(
            {}, [](ActorHealth& health) { health.GetObject().Add<HealShotController>().HealPercentage = 0.2f; });
        // Lets the controller start with the flag as it stands now, before the damage makes room
        // for healing.
        Settle();
        player.TakeDamage(50, nullptr);
        return player;
    }

    static void ReportKillBy(ActorHealth& killer) { KillInfoCollector::OnKillInfoCollected->Invoke({killer, nullptr}); }
};

TEST_F(KillPerksTest, HealShotNeedsItsFlagAtTheStartAndALivingPlayersOwnKill)
{
    ActorHealth& early = AddHealer();
    GivePerk("perk_heal_shot");
    ActorHealth& player = AddHealer();
    ReportKillBy(AddBot({20, 0, 0}));
    ReportKillBy(player);
    // 50 plus 20% of 100. Had the bot's kill counted too, it would be 90.
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 70);
    EXPECT_FLOAT_EQ(early.CurrentHealth(), 50);

    Kill(player);
    ReportKillBy(player);
    EXPECT_TRUE(player.IsDead());
}

TEST_F(KillPerksTest, SpeedStacksUpToTheLimitAndExpiresOneByOne)
{
    GivePerk("perk_run_quorby_run");
    auto& perk = Assets::Add<StatPerk>("Sprint");
    perk.Modifier = std::make_shared<StatModifier>(1.0f, StatModifierType::Additive, StatType::MovementSpeed);
    perk.Modifier->Timed = true;
    perk.Modifier->Duration = 2;
    auto& stats = Make<PlayerStatController>([](PlayerStatController& controller) { controller.SetEnabled(false); });
    auto& speed = Make<StackableSpeedPerkController>();
    speed.SpeedPerk = &perk;
    speed.StatController = stats;
    ActorHealth& player = AddPlayer();
    Step();

    // A stack adds 1 for two seconds. One at time 0 and five at 1 are capped at 5; at 2.1 the
    // first has gone, leaving 4, and two more kills fill one place. At 3.1 the four from time 1
    // have run out, and that last one remains.
    const struct {
        float Wait;
        int Kills;
        float Stacks;
    } steps[] = {{0, 1, 1}, {1, 5, 5}, {1.1f, 0, 4}, {0, 2, 5}, {1, 0, 1}};
    for (const auto& step : steps) {
        RunFor(step.Wait);
        for (int i = 0; i < step.Kills; ++i) {
            ReportKillBy(player);
        }
        EXPECT_FLOAT_EQ(stats.CurrentStats->MovementSpeed->Value(), step.Stacks);
    }
}

} // namespace

} // namespace Game
