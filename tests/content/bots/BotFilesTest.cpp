/*
 * Feeds broken bot data to the readers and checks that the mistakes name the right places, then
 * checks that the loaded difficulties rise. The broken data are short JSON texts that go through
 * ExpectMistakes, while the last test reads the chapters the launched game holds.
 */
#include "content/bots/BotFiles.h"
#include "content/GameTest.h"
#include "content/bots/Bots.h"
#include "engine/assets/AssetLoader.h"
#include "game/bots/loadout/ChapterDifficulties.h"
#include "game/bots/loadout/RemoteManager.h"

using namespace Content;
using namespace Engine;
using namespace Game;

namespace {

class BotFilesTest : public Testing::GameTest {
protected:
    // Launched before a test begins, so that the game's own content is there to read and to
    // compare with.
    BotFilesTest() { Player.Launch(); }

    static void ExpectMistakes(std::string_view json, const AssetLoader::Reader& read,
                               std::initializer_list<std::string_view> expected)
    {
        // The loader gets text and not a file, so the name given here is only a label. The
        // mistakes are joined into one string, and each expected piece must occur somewhere in it;
        // further mistakes do not fail the test.
        AssetLoader loader("");
        loader.ReadJson("file.json", json, read);
        const std::string mistakes = ::testing::PrintToString(loader.Mistakes());
        for (const std::string_view mistake : expected) {
            EXPECT_NE(mistakes.find(mistake), std::string::npos) << mistake << " in " << mistakes;
        }
    }
};

} // namespace

TEST_F(BotFilesTest, PoolsThatABotCouldNotDrawFromAreMistakes)
{
    ExpectMistakes(R"({"Tastes": {}, "Characters": {"Odd": {"Dodge": 4}}, "Pools": []})", ReadCharacterPools,
                   {"Odd.Dodge", "Odd.Taste", "Pools: expected"});
    // The second pool ends at level 5 like the first and so would have no levels of its own, and
    // it names a character that is not listed.
    ExpectMistakes(R"({"Tastes": {}, "Characters": {}, "Pools": [{"UntilPlayerLevel": 5, "Characters": []},
                       {"UntilPlayerLevel": 5, "Characters": ["Nobody"]}]})",
                   ReadCharacterPools, {"Pools[0].Characters", "Pools[1].UntilPlayerLevel", "Pools[1].Characters[0]"});
}

TEST_F(BotFilesTest, DifficultiesThatCouldNotEquipABotAreMistakes)
{
    // One text breaks several rules at once: levels that fall from 3 to 2, a chance of 2, a set
    // without a weapon, one grade where five are due and a single chapter.
    ExpectMistakes(R"({"EquipmentSets": {"Bare": ["ScoutVest"]}, "Chapters": [{"Equipment": "Bare", "Grades": [
                       {"Levels": [3, 2], "ItemLevels": [1], "Rarities": [], "Chances": {"Suit": 2, "Pet": 0.1}}]}]})",
                   ReadDifficulties,
                   {"at least one weapon", "Levels[1]", "ItemLevels", "Rarities", "Chances.Suit", "has no such item",
                    "five grades", "an entry for every chapter"});
}

TEST_F(BotFilesTest, BotsNeverGetWeakerWithTheChapterOrTheGrade)
{
    const auto& chapters = Bots().Difficulties->ChapterDifficultyData;
    ASSERT_EQ(std::ssize(chapters), RemoteManager::Instance()->CHAPTER_COUNT());
    // Adds the bot's level and that of its equipment, both taken halfway through their ranges.
    // Levels from 3 to 5 with equipment from 2 to 4 make 4 + 3 = 7. One part may therefore fall if
    // the other makes up for it.
    const auto strength = [&](int chapter, int grade) {
        const ChapterDifficultyDetailSo& details = *chapters[chapter].GetChapterDifficultyDetail(grade);
        return details.AiXpLevelRange.At(0.5f) + details.EquipmentLevelRange.At(0.5f);
    };
    for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
        for (int grade = 1; grade <= ChapterDifficultyData::GRADE_COUNT; ++grade) {
            // Chapters count from 0 and grades from 1. The first of either is compared with
            // itself, which holds trivially and saves a special case.
            EXPECT_GE(strength(chapter, grade), strength(std::max(chapter - 1, 0), grade)) << chapter << grade;
            EXPECT_GE(strength(chapter, grade), strength(chapter, std::max(grade - 1, 1))) << chapter << grade;
        }
    }
}
