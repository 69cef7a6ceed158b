/*
 * Follows gathering from detection to loot: a detector decides which resources are in reach, the
 * tool hits them, and a resource turns lost health into items. Facing hints and maxed-stat
 * warnings are checked on top. Resources are either hit directly, to pin down their own
 * arithmetic, or through a fighter's GatheringTool, to check how detectors, stats and tool models
 * work together.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/TextBlock.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/FacingHint.h"
#include "game/battle/gathering/GatheringTool.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/support/LootTest.h"

namespace Game {

using namespace Engine;

namespace {

// Adds a player equipped with the full tool set and a way to read a resource's damage stages.
class GatheringTest : public Testing::LootTest {
protected:
    /// Its tools hit for 10, 20 and 30.
    ActorHealth& AddGatherer()
    {
        return AddPlayer({}, [this](ActorHealth& health) {
            SceneObject& root = health.GetObject();
            auto& tool = root.Add<GatheringTool>();
            // Both detectors are needed: resources in reach bring the tool out, and an enemy in
            // reach puts it away.
            tool.Detector = Part<ResourceDetector>(health);
            tool.EnemyDetectorRef = Part<EnemyDetector>(health);
            tool.StatsController = health.BattleStats;
            tool.ToolObject = root.AddChild("Tool");
            tool.ToolRoot = root.Add<HarvestToolRoot>();
            tool.ToolRoot->StatsController = health.BattleStats;
            tool.ToolRoot->HarvestStat = GatherStat;
            // The order matters: the first model belongs to the starting level and each level of
            // GatherStat moves one further.
            for (const int damage : {10, 20, 30}) {
                SceneObject& model = tool.ToolObject->AddChild(Format("Tool{}", damage));
                tool.ToolRoot->ToolModels.emplace_back(model.Add<HarvestToolObject>(static_cast<float>(damage)));
            }
        });
    }

    static int ShownStages(const ResourceObject& resource)
    {
        int shown = 0;
        // Counts from Stage0 up to the first hidden stage, so a gap ends the count. The three
        // stage children must exist.
        while (shown < 3 && resource.GetObject().FindChild(Format("Stage{}", shown))->IsActiveSelf()) {
            ++shown;
        }
        return shown;
    }
};

TEST_F(GatheringTest, AResourceGivesUpItsItemsWithItsHealthAndIsGatheredOnce)
{
    ResourceObject& resource = AddGatherable({});
    int& gathered = CountOf(resource.OnGathered);
    int& gatheredEvents = CountOf(resource.OnGatheredEvent);
    EXPECT_EQ(resource.RemainingCountText->Text(), "10");
    EXPECT_FALSE(resource.DamagedModel->IsActiveSelf());

    // Releases follow the total share of health lost, not the single hit: 25 of 100 gives 2.5
    // items, rounded to 2, and 75 gives 7.5, rounded to 8. The 500 overshoots and still stops at
    // ten; the last hit finds nothing left.
    const struct {
        float Damage;
        int Released, Stages;
    } hits[] = {{25, 2, 3}, {25, 5, 2}, {25, 8, 1}, {500, 10, 0}, {25, 10, 0}};
    for (const auto& hit : hits) {
        resource.OnHit(hit.Damage, nullptr);
        Step(3);
        EXPECT_EQ(CountActive("Item"), hit.Released);
        EXPECT_EQ(resource.RemainingCountText->Text(), std::to_string(10 - hit.Released));
        EXPECT_EQ(ShownStages(resource), hit.Stages);
        EXPECT_FALSE(resource.FullModel->IsActiveSelf());
    }
    EXPECT_EQ(gathered, 1);
    EXPECT_EQ(gatheredEvents, 1);
    EXPECT_FALSE(resource.CountCanvas->IsActiveSelf());
    EXPECT_FALSE(resource.NavmeshCutter->IsActiveSelf());
    EXPECT_FALSE(resource.GetComponent<Collider>()->IsEnabled());
    // Five hits came within a few steps of each other, so their shakes overlapped; the model must
    // still end upright.
    RunFor(1);
    EXPECT_LT(Angle(resource.ModelRoot->LocalRotation(), Quaternion::Identity()), 0.1f) << "overlapping shakes";
}

TEST_F(GatheringTest, TheCloverDoublesATenthOfThePlayersHitsWithoutWearingTheResource)
{
    GivePerk("perk_four_leaf_clover");
    const auto bonusOf = [this](ActorHealth& hitter) {
        // Items from an earlier round are still lying about, so they are taken off the new count.
        const int before = CountActive("Item");
        for (int resources = 0; resources < 40; ++resources) {
            ResourceObject& resource = AddGatherable({0, 0, 30});
            for (int hit = 0; hit < 10; ++hit) {
                resource.OnHit(10, hitter);
            }
            EXPECT_EQ(resource.RemainingCountText->Text(), "0");
        }
        // Forty resources of ten items give 400 without the perk; what remains is the bonus.
        return CountActive("Item") - before - 400;
    };
    // A tenth of 400 hits is 40 with a standard deviation of 6, so 18 allows three deviations
    // either way. The bot gets exactly none although the perk is owned.
    EXPECT_NEAR(bonusOf(AddPlayer()), 40, 18);
    EXPECT_EQ(bonusOf(AddBot({20, 0, 0})), 0);
}

TEST_F(GatheringTest, OnlyWhatIsInFrontAndOnTheSameLevelIsInRange)
{
    const ResourceDetector& detector = Part<ResourceDetector>(AddPlayer());
    // The sideways rows bracket the view: (2, 0, 0.5) is about 76 degrees off forward and counts,
    // (2, 0, 0.3) is about 81 and does not. The height limit lies between 0.6 and 0.8.
    const struct {
        Vector3 Position;
        bool IsInRange;
    } cases[] = {{{0, 0, 2}, true},    {{2, 0, 0.5f}, true},  {{2, 0, 0.3f}, false},  {{0, 0, -2}, false},
                 {{0, 0.6f, 2}, true}, {{0, 0.8f, 2}, false}, {{0, -0.8f, 2}, false}, {{0, 0, 4}, false}};
    for (const auto& test : cases) {
        SceneObject& resource = AddResource(test.Position);
        Step(10);
        EXPECT_EQ(detector.ResourcesInRange.size(), test.IsInRange ? 1U : 0U) << testing::PrintToString(test.Position);
        // Removed before the next row, or its size check would count this one too.
        resource.Destroy();
        Step();
    }
}

TEST_F(GatheringTest, StandingStillWithTheBackToAResourceShowsAHintUntilTheToolReachesSomething)
{
    ActorHealth& player = AddPlayer({}, [](ActorHealth& health) {
        auto& hint = health.GetObject().Add<FacingHint>();
        hint.Detector = Part<ResourceDetector>(health);
        hint.EnemyDetectorRef = Part<EnemyDetector>(health);
        hint.Hint = health.GetObject().AddChild("Hint");
    });
    const SceneObject& hint = *Part<FacingHint>(player).Hint;
    // This resource stays behind the player to the end, so the later hiding of the hint has to
    // come from the resource ahead and then from the enemy.
    AddResource({0.5f, 0, -2});
    RunFor(FacingHint::STALL_SECONDS / 2);
    EXPECT_FALSE(hint.IsActiveSelf()) << "not at the first pause";
    RunFor(FacingHint::STALL_SECONDS);
    EXPECT_TRUE(hint.IsActiveSelf());

    SceneObject& ahead = AddResource({0, 0, 2});
    RunFor(0.2f);
    EXPECT_FALSE(hint.IsActiveSelf()) << "gathering what it faces";
    ahead.Destroy();
    AddBot({3, 0, -1});
    RunFor(2 * FacingHint::STALL_SECONDS);
    EXPECT_FALSE(hint.IsActiveSelf()) << "fighting";
}

TEST_F(GatheringTest, TheToolIsOutByAResourceInPeaceAndHitsHarderWithEachLevel)
{
    ActorHealth& player = AddGatherer();
    Settle();
    EXPECT_FALSE(IsShown(player, "Tool"));
    AddResource({0, 0, 2});
    Settle();
    EXPECT_TRUE(IsShown(player, "Tool10"));
    Part<GatheringTool>(player).HitResources();
    LevelUp(player, GatherStat);
    Part<GatheringTool>(player).HitResources();
    // The sum of both hits, 10 and then 20. The model check below rules out that the third tool
    // dealt 30 at once.
    EXPECT_FLOAT_EQ(ResourceDamage, 30);
    EXPECT_FALSE(IsShown(player, "Tool10"));
    EXPECT_TRUE(IsShown(player, "Tool20"));

    // The resource is still in front; the enemy alone makes the tool go away.
    AddBot({3, 0, -1});
    Settle();
    EXPECT_FALSE(IsShown(player, "Tool"));
}

TEST_F(GatheringTest, AResourceOfAMaxedStatOnlyWarns)
{
    ActorHealth& player = AddGatherer();
    ResourceObject& resource = AddGatherable({0, 0, 2});
    Settle();
    // Two levels max out the stat that the resource's items feed. GatherStat is left alone, so the
    // tool itself still works.
    LevelUp(player, DamageStat);
    LevelUp(player, DamageStat);
    Part<GatheringTool>(player).HitResources();
    // The warning is at full size after 0.9 seconds and gone by 1.4, while the count stays at 10.
    RunFor(0.9f);
    EXPECT_EQ(resource.RemainingCountText->Text(), "10");
    EXPECT_FLOAT_EQ(resource.MaxWarningText->LocalScale().X, 1);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(resource.MaxWarningText->LocalScale().X, 0);
}

} // namespace

} // namespace Game
