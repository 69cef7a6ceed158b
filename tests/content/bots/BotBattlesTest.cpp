/*
 * Lets the bots fight one another in the real arenas with the player switched off, and judges them
 * by what they did. FightItOut connects to deaths and level-ups and looks at the living state of
 * the bots while it waits for the end, gathering both in Deeds and States. These two add up over
 * the battles of one test, so the limits at the end of a test are meant for its whole number of
 * battles.
 */
#include "content/GameTest.h"
#include "content/battle/BattleShared.h"
#include "content/bots/Bots.h"
#include "engine/navigation/PathAgent.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/bots/states/EnemyStateMachine.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/stats/BaseStatDataSo.h"
#include "game/progression/stats/StatControllerCore.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Content;
using namespace Engine;
using namespace Game;

namespace {

/// Battles among the bots alone, in the real arenas.
class BotBattlesTest : public Testing::GameTest {
protected:
    // In seconds; a battle that is still undecided by then fails the test.
    static constexpr float LONGEST_BATTLE = 240.0f;

    void EnterWithoutThePlayer(SceneIndex arena)
    {
        EnterScene(arena);
        Player.Wait(1.0f);
        // Switched off after the bots have had a second to set up, and before FightItOut begins to
        // count.
        Find("Player").SetActive(false);
    }

    static void ReplaceBotsByTrees()
    {
        for (const Ref<BotBrain>& bot : SceneObject::FindAll<BotBrain>()) {
            // The newcomer takes over position and rotation, so the old bot is read before it is
            // destroyed. It must be gone at once, or the search in FightItOut could still find it.
            Bots().TreeRival.Instantiate(bot->GetPosition(), bot->GetTransform().Rotation());
            bot->GetObject().DestroyImmediately();
        }
    }

    /// Until at most one bot is left, counting what they do.
    void FightItOut()
    {
        const auto bots = SceneObject::FindAll<BotBrain>();
        for (const Ref<BotBrain>& bot : bots) {
            Listen(*bot->Health);
        }
        const auto isAlive = [](const Ref<BotBrain>& bot) { return bot && !bot->Health->IsDead(); };
        std::vector<Condition> conditions(bots.size());
        // The condition of the wait also does the watching. It has to look at the bots before it
        // counts them, so that the last moments are recorded too.
        const auto isDecided = [&] {
            for (std::size_t i = 0; i < bots.size(); ++i) {
                if (bots[i]) {
                    Watch(*bots[i], conditions[i]);
                }
            }
            // None left is an end as well, since the last two can fall together.
            return std::ranges::count_if(bots, isAlive) <= 1;
        };
        EXPECT_TRUE(Player.WaitUntil(isDecided, LONGEST_BATTLE));
    }

    // A deed that has not happened yet reads as 0, because the map creates a missing entry on
    // access.
    std::map<std::string, int> Deeds;
    std::set<EnemyStates> States;

private:
    /// How a bot was on one frame.
    struct Condition {
        // These starting values keep the first look at a bot from counting as healing or as
        // leaving the lava.
        float Health = 0.0f;
        bool IsInLava = false;
        bool SeeksHealth = false;
    };

    void Listen(ActorHealth& health)
    {
        // A bot recorded as its own killer counts as burnt, any other death as killed.
        health.OnDeathEvent.Connect(
            *this, [this, &health] { ++Deeds[health.KillerHealthCore() == &health ? "burnt" : "killed"]; });
        for (const Ref<BattleStatHolder>& stat : health.BattleStats->BattleStatHolders) {
            stat->OnLevelUpEvent.Connect(*this, [this] { ++Deeds["levelled"]; });
        }
    }

    void Watch(const BotBrain& bot, Condition& last)
    {
        // A bot may come without a state machine, and then adds nothing to States.
        if (bot.StateMachine && bot.StateMachine->CurrentStateEnum) {
            States.insert(*bot.StateMachine->CurrentStateEnum);
        }
        // Adds one for each look at a bot on a link, so a long jump counts several times. Only
        // whether it is above 0 says something.
        Deeds["jumping"] += bot.Pathfinding->IsTraversingLink() ? 1 : 0;

        const Condition now{bot.Health->CurrentHealth(), bot.IsInLava(),
                            bot.StateMachine && bot.StateMachine->CurrentStateIs(EnemyStates::GatherHP)};
        const Condition before = std::exchange(last, now);
        // Whether the bot was after health is taken from the look before, as it may turn to
        // something else once healed. From 40 to 60 health while in GatherHP counts one; a rise in
        // another state counts none.
        Deeds["healed"] += before.SeeksHealth && now.Health > before.Health ? 1 : 0;
        // Without the check for death, a bot that burns could pass for one that got out.
        Deeds["left the lava"] += before.IsInLava && !now.IsInLava && !bot.Health->IsDead() ? 1 : 0;
    }
};

} // namespace

TEST_F(BotBattlesTest, EachBotArrivesWithItsOwnLooksAndTheStrengthOfTheChapter)
{
    Player.PresetSave("CurrentChapter", 6);
    EnterWithoutThePlayer(SceneIndex::Arena1);
    const auto bots = SceneObject::FindAll<BotBrain>();
    ASSERT_EQ(bots.size(), 7U);
    for (const Ref<BotBrain>& bot : bots) {
        const ActorHealth& health = *bot->Health;
        EXPECT_NE(health.NicknameHolder->Nickname, "Rival");
        // The count includes the bot itself, so 1 means that no other wears its colour.
        EXPECT_EQ(std::ranges::count(bots, bot->HeadbandColor, [](const auto& other) { return other->HeadbandColor; }),
                  1);
        EXPECT_GT(bot->BotLevel, 5);
        // For a base of 100 health, the bot must have more than 150.
        EXPECT_GT(health.MaxHealth, 1.5f * health.StatsController->BaseStatDataSo->MaxHealth.BaseValue);
        EXPECT_EQ(bot->WeaponContainer->CurrentWeapon->EquipmentData,
                  bot->GetComponent<BotEquipmentHolder>()->Equipments.front()->Data);
        EXPECT_FALSE(bot->StateMachine->IsActive()) << "before the countdown is over";
    }
}

TEST_F(BotBattlesTest, StateMachineBotsEnterEveryStateUseTheWholeArenaAndFallMostlyToEachOther)
{
    for (int round = 0; round < 2; ++round) {
        for (const SceneIndex arena : {SceneIndex::Arena1, SceneIndex::Arena2, SceneIndex::Arena3}) {
            EnterWithoutThePlayer(arena);
            FightItOut();
        }
    }
    for (const EnemyStates state : EnumValues<EnemyStates>()) {
        // Death has to stay out of States, while the other states must each turn up at least once
        // in the six battles.
        EXPECT_EQ(States.contains(state), state != EnemyStates::Death) << EnumName(state);
    }
    EXPECT_GT(Deeds["healed"], 0);
    EXPECT_GT(Deeds["left the lava"], 0);
    EXPECT_GT(Deeds["jumping"], 0);
    // Six battles of seven bots: on average more than one level a bot.
    EXPECT_GT(Deeds["levelled"], 6 * 7);
    EXPECT_GT(Deeds["killed"], 2 * Deeds["burnt"]);
}

TEST_F(BotBattlesTest, TreeBotsFightAWholeBattle)
{
    EnterWithoutThePlayer(SceneIndex::Arena1);
    // Must come before FightItOut, which listens only to the bots it finds at its start.
    ReplaceBotsByTrees();
    FightItOut();
    EXPECT_GT(Deeds["levelled"], 7);
    EXPECT_GT(Deeds["killed"], 2 * Deeds["burnt"]);
}
