/*
 * Runs a battle from loading screen to countdown to win or loss, with events as the only links
 * between the parts. The fixture creates the event and value assets, counts their raises, and
 * builds either an arena of fighters or a countdown on request. Tests then kill fighters or run
 * the clock and read the counters.
 */
#include "engine/save/SaveStore.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextBlock.h"
#include "game/battle/flow/ActorSpawner.h"
#include "game/battle/flow/BattleLoading.h"
#include "game/battle/flow/BattleStartSequenceController.h"
#include "game/battle/flow/LevelFailRaiser.h"
#include "game/support/CombatTest.h"
#include "torvelin/events/GameEvent.h"

namespace {

using namespace Engine;
using namespace Game;

// Call SpawnArena before using Player or Bots: until then Player is null and Bots is empty.
class BattleFlowTest : public Testing::CombatTest {
protected:
    void SpawnArena(int botCount)
    {
        Make<ActorSpawner>([&](ActorSpawner& spawner) {
            spawner.BotPrefab = FighterTemplate("Rival");
            // The raiser goes on the player's template, so the spawned player brings it along. It
            // listens to Complete, which is how a win silences a later loss.
            spawner.PlayerPrefab = FighterTemplate("You", [this](ActorHealth& player) {
                auto& raiser = player.GetObject().Add<LevelFailRaiser>();
                raiser.PlayerHealth = player;
                raiser.LevelFailEvent = &Fail;
                Complete.OnRaise.Connect(raiser, &LevelFailRaiser::SetLevelCompleted);
            });
            spawner.LevelCompleteEvent = &Complete;
            // The mirror of the player's link: a loss tells the spawner, so bots that die
            // afterwards no longer win the level.
            Fail.OnRaise.Connect(spawner, &ActorSpawner::SetGameFail);
            spawner.BotCount = botCount;
            spawner.SpawnRadius = 20;
            spawner.GeneratePoints();
        });
        // The spawner hands back no list, so the fighters are looked up in the scene and sorted by
        // IsPlayer.
        for (const Ref<ActorHealth>& fighter : SceneObject::FindAll<ActorHealth>()) {
            if (fighter->IsPlayer()) {
                Player = fighter.Get();
            } else {
                Bots.push_back(fighter.Get());
            }
        }
    }

    void StartCountdown(int from)
    {
        Make<BattleStartSequenceController>([&](BattleStartSequenceController& countdown) {
            countdown.CurrentCountdownTime = &Shown;
            countdown.CountdownTime = from;
            countdown.BattleStart = &Start;
        });
    }

    Torvelin::GameEvent& Complete = Assets::Add<Torvelin::GameEvent>("Complete");
    Torvelin::GameEvent& Fail = Assets::Add<Torvelin::GameEvent>("Fail");
    // A counter binds to the event declared above it, so each event has to stay ahead of its
    // counter.
    int& Wins = CountOf(Complete.OnRaise);
    int& Losses = CountOf(Fail.OnRaise);
    Torvelin::IntRef& Shown = Assets::Add<Torvelin::IntRef>("Countdown");
    Torvelin::GameEvent& Start = Assets::Add<Torvelin::GameEvent>("Start");
    int& Starts = CountOf(Start.OnRaise);
    ActorHealth* Player = nullptr;
    std::vector<ActorHealth*> Bots;
};

TEST_F(BattleFlowTest, EveryPointOfTheRingGetsOneFighterWhoFacesTheCentre)
{
    SpawnArena(3);

    ASSERT_EQ(Bots.size(), 3U);
    EXPECT_EQ(Player->GetObject().Name, "Player");
    Vector3 sum = Player->GetTransform().Position();
    for (const ActorHealth* bot : Bots) {
        EXPECT_TRUE(bot->GetObject().Name.starts_with("Bot_"));
        // Standing at 20 times the reversed forward vector proves both the radius and the facing.
        EXPECT_TRUE(Testing::Near(bot->GetTransform().Position(), bot->GetTransform().Forward() * -20.0f));
        sum += bot->GetTransform().Position();
    }
    // Four evenly spaced points cancel out. If one fighter took another's point and left a gap,
    // the sum would not be zero.
    EXPECT_TRUE(Testing::Near(sum, {}));
}

TEST_F(BattleFlowTest, TheLastBotsDeathWinsForGoodAndEachBotCountsOnce)
{
    SpawnArena(2);
    Kill(*Bots[0]);
    // The second kill of the same bot must not stand in for the other bot's death.
    Kill(*Bots[0]);
    EXPECT_EQ(Wins, 0);

    Kill(*Bots[1]);
    Kill(*Player);
    EXPECT_EQ(Wins, 1);
    EXPECT_EQ(Losses, 0);
}

TEST_F(BattleFlowTest, ThePlayersDeathLosesOnceAndForGood)
{
    SpawnArena(1);
    Kill(*Player);
    Kill(*Player);
    // With the loss already raised, the death of the last bot has to leave Wins at 0.
    Kill(*Bots[0]);
    EXPECT_EQ(Losses, 1);
    EXPECT_EQ(Wins, 0);
}

TEST_F(BattleFlowTest, TheCountdownHoldsItsFirstNumberForTwoSecondsAndStartsTheBattleAtZero)
{
    StartCountdown(3);

    // The half second puts the samples in the middle of each second, away from the ticks. They
    // fall at 0.5, 1.5, 2.5 and 3.5 and read 3, 3, 2, 1; zero and the start are seen at 4.5.
    RunFor(0.5f);
    EXPECT_TRUE(SaveStore::Load("ComingFromBattle", false));
    for (const int expected : {3, 3, 2, 1}) {
        EXPECT_EQ(Shown.Value(), expected);
        EXPECT_EQ(Starts, 0);
        RunFor(1.0f);
    }
    EXPECT_EQ(Shown.Value(), 0);
    EXPECT_EQ(Starts, 1);
}

TEST_F(BattleFlowTest, ACountdownFromZeroStartsTheBattleAfterASecondAndStaysAtZero)
{
    StartCountdown(0);

    RunFor(0.9f);
    EXPECT_EQ(Starts, 0);
    RunFor(0.2f);
    EXPECT_EQ(Starts, 1);
    // Two more seconds would expose a count running below zero or a second start.
    RunFor(2.0f);
    EXPECT_EQ(Shown.Value(), 0);
    EXPECT_EQ(Starts, 1);
}

TEST_F(BattleFlowTest, TheLoadingSceneCountsDotsForThreeSecondsAndOpensTheChosenArena)
{
    auto& next = Assets::Add<Torvelin::IntRef>("NextScene");
    // Filled when the Loading scene is built, which is why the loop below asserts the active scene
    // before it reads the text.
    Ref<TextBlock> text;
    const int loading = Scenes::Register("Loading", [&] {
        auto& screen = SceneObject::Create("Screen").Add<BattleLoadingScreen>();
        screen.NextSceneIndex = &next;
        screen.LoadingText = text = screen.GetObject().Add<TextBlock>();
    });
    const int arena = Scenes::Register("Arena", [] {});
    Make<BattleSceneLoader>([&](BattleSceneLoader& loader) {
        loader.BattleLoadSceneIndex = loading;
        loader.NextSceneIndex = arena;
        // Loader and screen share this value: the loader leaves the arena's index in it and the
        // screen takes its destination from there.
        loader.NextSceneIndexRef = &next;
    }).LoadScene();

    RunFor(0.5f);
    for (const char* expected : {"Loading", "Loading.", "Loading.."}) {
        ASSERT_EQ(Scenes::ActiveIndex(), loading);
        EXPECT_EQ(text->Text(), expected);
        RunFor(1.0f);
    }
    EXPECT_EQ(Scenes::ActiveIndex(), arena);
}

} // namespace
