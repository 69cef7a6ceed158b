/*
 * Checks the choices a bot makes from what it has sensed: whom to attack, what to gather, when to
 * take a health pack and when to stay in a fight. The helpers are called directly on records
 * copied from a sensor, so a record can outlive the thing it describes, and the tests use that to
 * see dead entries skipped. Choices that involve chance are repeated and compared as shares.
 */
#include "game/bots/decisions/DecisionHelper.h"
#include "game/bots/decisions/DodgeRules.h"
#include "game/bots/decisions/HealthPackChooser.h"
#include "game/support/BotTest.h"

using namespace Engine;
using namespace Game;

namespace {

class BotDecisionsTest : public Testing::BotTest {
protected:
    template <class Sensor>
    static auto RecordsOf(Ref<Sensor> sensor)
    {
        // A copy, because choosing a resource writes scores into the records and later scans
        // should not change them.
        return std::vector(sensor->GetResult().begin(), sensor->GetResult().end());
    }
};

} // namespace

TEST_F(BotDecisionsTest, ItTakesOnTheNearestEnemyThatIsAtLeastAsStrong)
{
    ActorHealth& weak = AddEnemy({3, 0, 0});
    ActorHealth& armed = AddEnemy({6, 0, 0});
    ActorHealth& whole = AddEnemy({9, 0, 0});
    weak.SetCurrentHealth(99.0f);
    armed.SetCurrentHealth(90.0f);
    LevelUp(armed, DamageStat);
    auto records = RecordsOf(Brain->ActorSensor);
    EXPECT_EQ(DecisionHelper::GetNearestEnemy(*Brain, records)->ActorRef, &weak);
    // The nearest has 99 health and is passed over, while the next has just 90 but a higher damage
    // level, so strength weighs both.
    EXPECT_EQ(DecisionHelper::GetNearestAttackableEnemy(*Brain, records)->ActorRef, &armed);

    // The record stays in the copied list with its actor gone, and the search has to step over it.
    armed.GetObject().DestroyImmediately();
    EXPECT_EQ(DecisionHelper::GetNearestAttackableEnemy(*Brain, records)->ActorRef, &whole);
    Character.AttackPercentage = 0.9f;
    EXPECT_EQ(DecisionHelper::GetNearestAttackableEnemy(*Brain, records), nullptr);
}

TEST_F(BotDecisionsTest, ItGathersTheFirstWholeResourceWhateverItsScore)
{
    ResourceCharacteristicData& taste = *Character.ResourceData;
    taste.ResourceOrder = {{ResourceType::GatherSpeed, 3.0f}, {ResourceType::Health, 1.0f}};
    taste.ResourceOrderWeight = 2.0f;
    taste.ResourceDistanceWeight = 1.0f;
    EXPECT_EQ(taste.GetLastOrder(), ResourceType::Health);
    ResourceObject& gathered = AddResourceObject({2, 0, 0});
    ResourceObject& middling = AddResourceObject({4, 0, 0}, ResourceType::Health);
    AddResourceObject({6, 0, 0}, ResourceType::GatherSpeed);
    AddResourceObject({8, 0, 0}, ResourceType::Damage);
    Scan();
    auto records = RecordsOf(Brain->ResourceSensor);
    // Gathered after the scan, so its record is still the first in the list.
    gathered.OnGatherComplete();

    // The records run from near to far, and the one at 4 wins although the one at 6 scores three
    // times as much.
    EXPECT_EQ(DecisionHelper::CanGather(Character, records), &middling);
    EXPECT_EQ(records[1].Score, 0.5f);
    EXPECT_EQ(records[2].Score, 1.5f);
    // Damage has no place in the order, which leaves it without a score.
    EXPECT_EQ(records[3].Score, 0.0f);
}

TEST_F(BotDecisionsTest, TheHealthierItIsTheOftenerItPassesAPackBy)
{
    AddHealthPack({5, 0, 0});
    Scan();
    constexpr int TRIES = 2000;
    for (const auto& [health, share] : {std::pair{100.0f, 0.0f}, {80, 0.4f}, {70, 0.65f}, {40, 0.9f}, {20, 1.0f}}) {
        Brain->Health->SetCurrentHealth(health);
        float taken = 0.0f;
        for (int i = 0; i < TRIES; ++i) {
            // A new chooser for each try, since one that has passed a pack by sticks to that.
            taken += HealthPackChooser().Choose(*Brain, &LavaRadius) ? 1.0f : 0.0f;
        }
        // With 2000 tries chance moves a share by about 0.011, so 0.04 leaves more than three
        // times that.
        EXPECT_NEAR(taken / TRIES, share, 0.04f) << health;
    }
}

TEST_F(BotDecisionsTest, APackItPassedByStaysSoUntilItsHealthChanges)
{
    HealthCollectible& pack = AddHealthPack({5, 0, 0});
    Scan();
    HealthPackChooser chooser;
    Brain->Health->SetCurrentHealth(15.0f);
    EXPECT_EQ(chooser.Choose(*Brain, &LavaRadius), &pack);
    chooser.PassBy(pack);
    // Half a point less is not yet a change, but 1.5 less is. At so little health a pack is
    // otherwise sure to be taken.
    Brain->Health->SetCurrentHealth(14.5f);
    EXPECT_FALSE(chooser.Choose(*Brain, &LavaRadius));
    Brain->Health->SetCurrentHealth(13.5f);
    EXPECT_EQ(chooser.Choose(*Brain, &LavaRadius), &pack);
}

TEST_F(BotDecisionsTest, ItStaysToFinishAWeakerEnemyThatFallsInTwoHits)
{
    ActorHealth& enemy = AddEnemy({4, 0, 0});
    // A hit takes 10, so 20 falls in two and 21 does not. Equal health is not weaker, and at 5 the
    // bot is itself too badly hurt to stay, even against 4.
    const std::tuple<float, float, bool> rows[] = {{100, 20, true}, {100, 21, false}, {20, 20, false}, {5, 4, false}};
    for (const auto& [own, other, stays] : rows) {
        Brain->Health->SetCurrentHealth(own);
        enemy.SetCurrentHealth(other);
        EXPECT_EQ(DodgeRules::CanFinishEnemy(*Brain), stays) << own << " against " << other;
    }
}
