/*
 * Rolls equipment for bots and checks which difficulty grade applies, which slots are filled and
 * what levels the items get. The fixture builds two chapters of five grades, and Roll makes a
 * bot's holder with a given modifier and returns what it announces. The tests change the grade's
 * details first, because the roll reads them when it happens.
 */
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/BotCharacteristicData.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/bots/loadout/ChapterDifficulties.h"
#include "game/bots/loadout/RemoteManager.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/support/ProgressionTest.h"
#include "support/FakeServices.h"

#include <set>

using namespace Engine;
using namespace Game;

namespace {

/// Two chapters, whose grades are named like "2/4".
class BotEquipmentRolls : public Testing::ProgressionTest {
protected:
    BotEquipmentRolls()
    {
        // Comes first, since the inventory used below belongs to what it starts.
        Boot();
        Difficulties.CurrentChapterNo = &Assets::Add<Torvelin::IntRef>("Chapter", 1);
        for (int chapterNo = 1; chapterNo <= 2; ++chapterNo) {
            // This reference is good for one round of the loop, as adding the next chapter may
            // move the list.
            auto& chapter = Difficulties.ChapterDifficultyData.emplace_back();
            chapter.ChapterNo = chapterNo;
            for (int grade = 1; grade <= 5; ++grade) {
                auto& details = Assets::Add<ChapterDifficultyDetailSo>(Format("{}/{}", chapterNo, grade));
                details.PossibleRarities = {EquipmentRarity::Common};
                details.PossibleEquipment = Inventory().EquipmentLibrary->AllEquipment;
                chapter.ChapterDifficultyDetails.push_back(&details);
            }
        }
    }

    EquipmentList Roll(int equipmentModifier)
    {
        SceneObject& asleep = SceneObject::Create("Brain");
        // The brain serves as a source of data, and on an inactive object it does not run.
        asleep.SetActive(false);
        auto& brain = asleep.Add<BotBrain>();
        brain.CharacteristicData = &Assets::Add<BotCharacteristicData>("Character");
        brain.CharacteristicData->EquipmentModifierData = &Assets::Add<EquipmentModifierData>("Modifiers");
        brain.CharacteristicData->EquipmentModifierData->EquipmentModifier = equipmentModifier;
        auto& holder = Make<BotEquipmentHolder>([&](auto& made) {
            made.Brain = brain;
            made.ChapterDifficulties = &Difficulties;
            made.RarityLibrary = Inventory().RarityLibrary;
        });
        EquipmentList announced;
        // Connected after the holder is made and before the frame runs, so the roll has to happen
        // in that frame. Without an announcement the returned list is empty.
        holder.OnEquipmentsChanged.Connect(*this, [&] { announced = holder.Equipments; });
        Step();
        return announced;
    }

    ChapterDifficultiesSo& Difficulties = Assets::Add<ChapterDifficultiesSo>("Difficulties");
};

} // namespace

TEST_F(BotEquipmentRolls, RemoteSettingChoosesTheChaptersGrade)
{
    struct Row {
        const char* Setting;
        int Chapter;
        const char* Details;
    };
    // Setting 7 gives the middle grade. Chapters 6 and 7 do not exist and use those of chapter 2,
    // but their own number still counts: under the same setting one gets grade 5 and the other
    // grade 3.
    for (const Row row : {Row{"1", 1, "1/1"}, {"2", 2, "2/4"}, {"7", 2, "2/3"}, {"2", 6, "2/5"}, {"2", 7, "2/3"}}) {
        auto& sdk = PublishingSdk::Install<Testing::FakeSdk>();
        sdk.RemoteSettings["Difficulty"] = row.Setting;
        Difficulties.CurrentChapterNo->SetValue(row.Chapter);
        // The setting is already in place here but must not be used yet, so the middle grade
        // holds.
        EXPECT_TRUE(Difficulties.GetCurrentChapterDetails().AssetName.ends_with("/3")) << "until the SDK is ready";

        sdk.BecomeReady();
        EXPECT_EQ(Difficulties.GetCurrentChapterDetails().AssetName, row.Details);
        // The manager outlives a row unless it is removed, and the next row needs one that starts
        // with its own SDK.
        RemoteManager::Instance()->GetObject().DestroyImmediately();
    }
}

TEST_F(BotEquipmentRolls, BotHasAWeaponAndThenTheSlotsItWasLuckyWith)
{
    auto& details = Difficulties.GetCurrentChapterDetails();
    // A chance of 1 makes these three slots certain; the weapon needs none.
    details.PetFillChance = details.SuitFillChance = details.NecklaceFillChance = 1;
    std::vector<EquipmentType> types;
    for (const auto& item : Roll(0)) {
        types.push_back(item->GetEquipmentType());
    }

    EXPECT_EQ(types,
              (std::vector{EquipmentType::Weapon, EquipmentType::Necklace, EquipmentType::Armor, EquipmentType::Pet}));
}

TEST_F(BotEquipmentRolls, ItemLevelStraysUpToThreeFromTheCharactersPlaceWithinItsLimits)
{
    Difficulties.GetCurrentChapterDetails().EquipmentLevelRange = {2, 11};
    // The modifiers put the character at 2, 6 and 11, and up to 3 is added or taken away. The
    // limits are 1 and 10, not the ends of the range: -1 to 5 becomes 1 to 5, and 8 to 14 becomes
    // 8 to 10.
    const std::pair<int, std::set<int>> rows[] = {{-3, {1, 2, 3, 4, 5}}, {0, {3, 4, 5, 6, 7, 8, 9}}, {3, {8, 9, 10}}};
    for (const auto& [modifier, expected] : rows) {
        std::set<int> levels;
        // At most seven levels are possible, so 80 rolls are plenty for each to turn up.
        for (int bot = 0; bot < 80; ++bot) {
            levels.insert(Roll(modifier).at(0)->Level());
        }
        EXPECT_EQ(levels, expected) << modifier;
    }
}
