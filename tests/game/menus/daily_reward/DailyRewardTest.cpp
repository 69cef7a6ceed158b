/*
 * Plays the daily reward calendar through simulated launches at chosen dates and checks which card
 * pays, how much, and what the cards show afterwards. OpenCalendarAt() launches at a given time,
 * builds one reward system with its calendar and runs a frame; Cards() then reads the looks and
 * CollectAll() tries to collect. Launches within a test build on the same save, which is how a
 * later visit knows what an earlier one paid out. System and Calendar can be used once
 * OpenCalendarAt() has run.
 */
#include "engine/core/Random.h"
#include "game/menus/daily_reward/DailyRewardSystem.h"
#include "game/menus/daily_reward/DailyRewardViews.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/support/LiveFeatureTest.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class DailyRewardTest : public Testing::LiveFeatureTest {
protected:
    /// Day n gives 250 n coins.
    static std::vector<RewardContainer> CoinDays()
    {
        std::vector<RewardContainer> days;
        for (int day = 1; day <= 7; ++day) {
            days.push_back({.CoinRewardSeconds = 3600 * day});
        }
        return days;
    }

    // Each call acts out one more visit by the same player. The days are taken by value and moved
    // into the library, and a card is added for each of them, so the card at index n stands for
    // the day at index n.
    void OpenCalendarAt(DateTime time, std::vector<RewardContainer> days = CoinDays())
    {
        LaunchAt(time);
        auto& library = Assets::Add<RewardLibrary>("Calendar");
        library.RewardList = std::move(days);
        Build("Calendar", [&](SceneObject& root) {
            System = &root.Add<DailyRewardSystem>();
            // With a single library the draw has one possible outcome, so a test can count on the
            // days it passed in being the ones shown.
            System->Libraries = {&library};
            System->CanCollectDailyReward = &Assets::Add<BoolRef>("CanCollect");
            Calendar = &root.Add<DailyRewardUIController>();
            Calendar->RewardSystem = System;
            Calendar->NextRewardTimeTextBlock = Text(root);
            for (std::size_t day = 0; day < library.RewardList.size(); ++day) {
                Calendar->RewardElements.emplace_back(AddCard(root));
            }
        });
        Step();
    }

    static DailyRewardElement& AddCard(SceneObject& root)
    {
        auto& card = Part<DailyRewardElement>(root);
        card.DayTextBlock = Text(root);
        card.CollectButton = Part<TorvelinButton>(root);
        card.RewardHolderTransform = root.AddChild("Rewards").GetTransform();
        for (auto* look :
             {&card.NotReadyBg, &card.ReadyBg, &card.CollectedBg, &card.CollectedOverlay, &card.CanCollectIndicator}) {
            *look = root.AddChild("Look");
        }
        card.CoinVisual = {
            "Coins", [](SceneObject& view) { view.Add<ItemView>().SetVisuals<CoinVisual>().CountText = Text(view); }};
        return card;
    }

    /// A letter a card: Collected, Ready or Not ready.
    std::string Cards() const
    {
        std::string cards;
        for (const auto& card : Calendar->RewardElements) {
            // A card whose backgrounds are not exclusive adds two letters and one without a
            // background adds none, so comparing the whole string also checks that each card has
            // exactly one look.
            cards += Format("{}{}{}", card->CollectedBg->IsActiveSelf() ? "C" : "",
                            card->ReadyBg->IsActiveSelf() ? "R" : "", card->NotReadyBg->IsActiveSelf() ? "N" : "");
        }
        return cards;
    }

    /// Tries every card twice, and answers the coins gained.
    int CollectAll()
    {
        const int before = Coins();
        for (const auto& card : Calendar->RewardElements) {
            // The second call must add nothing. Cards that are not ready are tried as well, so one
            // that paid too early would show up in the sum.
            card->Collect();
            card->Collect();
        }
        return Coins() - before;
    }

    // Both pointers are replaced by each OpenCalendarAt(), so a test reads the calendar of its
    // latest launch.
    DailyRewardSystem* System = nullptr;
    DailyRewardUIController* Calendar = nullptr;
};

TEST_F(DailyRewardTest, TheFirstLaunchStoresItsKeysAndOnlyTheFirstCardPaysOnce)
{
    OpenCalendarAt({2026, 4, 30, 10, 0, 0});
    for (const char* key : {"CurrentlySelectedLibraryIndex", "LastPayedOutDayIndex", "DateOfBeginningOfRewardCycle",
                            "WillPayOutDayUpdated", "LastPayedOutDate"}) {
        EXPECT_TRUE(SaveStore::Exists(key)) << key;
    }
    EXPECT_EQ(Cards(), "RNNNNNN");
    EXPECT_TRUE(System->CanCollectDailyReward->Value());
    EXPECT_FALSE(IsShown(*Calendar->NextRewardTimeTextBlock));
    // The seed is the day of the month on which the card falls due: 30 April gives 30, and the
    // next card falls on 1 May and gives 1, not 31.
    EXPECT_EQ(System->GetSeedForReward(0), 30);
    EXPECT_EQ(System->GetSeedForReward(1), 1);

    // All seven cards are tried, yet the sum is the first day's 250 alone.
    EXPECT_EQ(CollectAll(), 250);
    Step();
    EXPECT_EQ(Cards(), "CNNNNNN");
    EXPECT_FALSE(System->CanCollectDailyReward->Value());
    // Midnight is 14 hours after the 10:00 launch, and slightly less than that is left by now, so
    // the text shows 13h 59m.
    EXPECT_EQ(Calendar->NextRewardTimeTextBlock->Text(), "Next reward in: 13h 59m");
}

TEST_F(DailyRewardTest, OnlyALaterDateMovesOnAndByOneDay)
{
    // The sum tells which day was paid, as day n is worth 250 n. Going back to 20 October pays
    // nothing, and neither does returning to the 26th, already paid. A gap of a month moves on
    // from 500 to 750, one day and no more. The visits at the end of 9999 check that no step runs
    // past the last date.
    const std::pair<DateTime, int> visits[] = {
        {DateTime(2026, 10, 25, 2, 30, 0).WithOffset(120), 250},
        {DateTime(2026, 10, 25, 2, 10, 0).WithOffset(60), 0}, // The hour that comes twice as summer time ends.
        {{2026, 10, 25, 23, 59, 0}, 0},
        {{2026, 10, 26, 0, 5, 0}, 500},
        {{2026, 10, 20, 12, 0, 0}, 0},
        {{2026, 10, 26, 12, 0, 0}, 0},
        {{2026, 11, 26, 12, 0, 0}, 750},
        {{9999, 12, 31, 23, 0, 0}, 1000},
        {{9999, 12, 31, 23, 30, 0}, 0},
    };
    for (const auto& [time, coins] : visits) {
        OpenCalendarAt(time);
        EXPECT_EQ(CollectAll(), coins) << time.ToString();
    }
}

TEST_F(DailyRewardTest, AnUncollectedCardWaitsAndTheEighthDayBeginsANewCycle)
{
    // This visit collects nothing, so the first card is still waiting on 11 March, ten days later,
    // and pays its 250 then.
    OpenCalendarAt({2026, 3, 1, 10, 0, 0});
    for (int day = 1; day <= 7; ++day) {
        OpenCalendarAt({2026, 3, 10 + day, 10, 0, 0});
        EXPECT_EQ(CollectAll(), 250 * day);
    }
    EXPECT_EQ(Cards(), "CCCCCCC");

    // All seven cards are spent, so the next date starts over. The seed of 20 shows that the new
    // cycle counts from the day of this visit, not from the end of the old one.
    OpenCalendarAt({2026, 3, 20, 10, 0, 0});
    EXPECT_EQ(Cards(), "RNNNNNN");
    EXPECT_EQ(System->GetSeedForReward(0), 20);
}

TEST_F(DailyRewardTest, SavedIndicesOutsideTheirRangesStillLeaveACardToCollect)
{
    // MIN_INT and MAX_INT stand at the edges where stepping an index by one would overflow; 99
    // lies past both the single library and the seven days.
    for (const int index : {MIN_INT, -1, 99, MAX_INT}) {
        SaveStore::Save("CurrentlySelectedLibraryIndex", index);
        SaveStore::Save("LastPayedOutDayIndex", index);
        // Each index gets a new date, so a card is due whatever the previous pass stored.
        OpenCalendarAt(Clock.AddDays(1));
        EXPECT_EQ(Cards(), "RNNNNNN") << index;
    }
}

TEST_F(DailyRewardTest, ADamagedFlagOrDateNeverPaysTheDayTwice)
{
    // The last date can be read, but it lies before any launch here; taken at its word, it would
    // make the current day look unpaid.
    const std::pair<const char*, const char*> damage[] = {
        {"WillPayOutDayUpdated", "12x"},
        {"LastPayedOutDate", "12x"},
        {"LastPayedOutDate", "\"0001-01-01T00:00:00.0000000+00:00\""},
    };
    // Each kind of damage uses two dates, so the three of them cover 2 to 7 March and stay within
    // one seven-day cycle.
    DateTime day{2026, 3, 2, 10, 0, 0};
    for (const auto& [key, text] : damage) {
        SCOPED_TRACE(Format("{} as {}", key, text));
        OpenCalendarAt(day);
        EXPECT_GT(CollectAll(), 0);
        WriteSaveFile(key, text);
        TakeLog(LogLevel::Warning, "is damaged");

        // Two hours later it is still the same date, so nothing may be paid although the record of
        // the payment is damaged.
        OpenCalendarAt(day + TimeSpan::FromSeconds(7200));
        EXPECT_EQ(CollectAll(), 0);
        day = day.AddDays(1);
        OpenCalendarAt(day);
        EXPECT_GT(CollectAll(), 0) << "the next day pays";
        day = day.AddDays(1);
    }
}

TEST_F(DailyRewardTest, ACalendarIsDrawnOnceAndKeptWithoutDrawingAgain)
{
    LaunchAt(Clock);
    auto& first = Assets::Add<RewardLibrary>("First");
    auto& second = Assets::Add<RewardLibrary>("Second");
    // Seeding before each opening makes the random sequence start at the same place, which the
    // last check depends on.
    const auto open = [&] {
        Random::Seed(7);
        return &Make<DailyRewardSystem>([&](DailyRewardSystem& system) {
                    system.Libraries = {&first, &second};
                    system.CanCollectDailyReward = &Assets::Add<BoolRef>("CanCollect");
                })
                    .GetInfo()
                    .Library;
    };

    const RewardLibrary* drawn = open();
    // The default of -1 matches neither library, so a draw that was not saved fails here.
    EXPECT_EQ(SaveStore::Load("CurrentlySelectedLibraryIndex", -1), drawn == &first ? 0 : 1);

    SaveStore::Save("CurrentlySelectedLibraryIndex", 1);
    EXPECT_EQ(open(), &second);
    // A fresh generator with the same seed gives the first value of the sequence. Equal values
    // mean that opening with a saved index took no random number.
    RandomGenerator untouched(7);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(DailyRewardTest, AnEmptyCardStillTakesUpItsDay)
{
    OpenCalendarAt({2026, 4, 30, 10, 0, 0}, {{}, {.CoinRewardSeconds = 3600}});
    EXPECT_EQ(Calendar->RewardElements[0]->RewardHolderTransform->ChildCount(), 0);
    EXPECT_EQ(CollectAll(), 0);
    Step();
    // The empty day is used up like any other: it counts as collected, and the second card has to
    // wait for the next date.
    EXPECT_EQ(Cards(), "CN");
    EXPECT_FALSE(System->CanCollectDailyReward->Value());
}

} // namespace
