/*
 * Reads the bots' data from asset nodes: pools of characters by player level, and the difficulty
 * grades of each chapter. Named parts are defined first and picked up by reference later, so order
 * matters: tastes, then characters, then pools, and equipment sets before chapters. Values are
 * checked at the node they come from, and the text given to Check says what was expected there.
 */
#include "content/bots/BotFiles.h"

#include "content/chapters/Chapters.h"
#include "content/files/ValueReaders.h"
#include "game/battle/stats/ItemSo.h"
#include "game/bots/loadout/ChapterDifficulties.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/EquipmentLibraries.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// A bot's levels, and the player's that the pools follow.
constexpr Bounds<int> LEVELS{1, 1000};

// Dodging, chasing, fleeing, equipment and level all share this one scale.
int ReadTrait(const AssetNode& node) { return node.IntIn(Trait::MIN_DISTANCE, Trait::MAX_DISTANCE); }

void ReadTaste(const std::string& name, const AssetNode& node)
{
    auto& taste = node.Define<ResourceCharacteristicData>(name);
    // Goes by the enum, not by the file, so every taste needs a positive entry for each resource
    // type, and a new type means a new entry in all of them.
    for (const ResourceType type : EnumValues<ResourceType>()) {
        taste.ResourceOrder.push_back({type, node["Order"][EnumName(type)].PositiveFloat()});
    }
    taste.ResourceOrderWeight = node["OrderWeight"].FloatIn(0.0f);
    taste.ResourceDistanceWeight = node["DistanceWeight"].FloatIn(0.0f);
}

void ReadCharacter(const std::string& name, const AssetNode& node)
{
    auto& character = node.Define<BotCharacteristicData>(name);
    // Must be above zero, while the two weights below may be zero and have no upper limit.
    character.AttackPercentage = node["AttackPercentage"].PositiveFloat();
    character.DamagePowerWeight = node["DamageWeight"].FloatIn(0.0f);
    character.HealthPowerWeight = node["HealthWeight"].FloatIn(0.0f);
    character.ResourceData = node["Taste"].Reference<ResourceCharacteristicData>();

    // These two have no node of their own to be defined from. They are made under the character's
    // name, and must exist before the traits are written through their pointers.
    character.SkillData = NewAsset<SkillCharacteristicData>(name);
    character.SkillData->DodgeSkillData = ReadTrait(node["Dodge"]);
    character.SkillData->ChasingSkillData = ReadTrait(node["Chasing"]);
    character.SkillData->FleeSkillData = ReadTrait(node["Flee"]);

    character.EquipmentModifierData = NewAsset<EquipmentModifierData>(name);
    character.EquipmentModifierData->EquipmentModifier = ReadTrait(node["Equipment"]);
    character.EquipmentModifierData->LevelModifier = ReadTrait(node["Level"]);
}

LevelRange ReadLevelRange(const AssetNode& node) { return ReadIntRange<LevelRange>(node, LEVELS, "[lowest, highest]"); }

ChapterDifficultyDetailSo& ReadGrade(const AssetNode& node, std::string name, const EquipmentLibrary* equipment)
{
    auto& grade = node.Define<ChapterDifficultyDetailSo>(std::move(name));
    grade.AiXpLevelRange = ReadLevelRange(node["Levels"]);
    grade.EquipmentLevelRange = ReadLevelRange(node["ItemLevels"]);
    for (const AssetNode& rarity : NonEmptyItems(node["Rarities"])) {
        grade.PossibleRarities.push_back(rarity.Enum<EquipmentRarity>());
    }
    // The equipment set is optional. Without one the grade lists no possible items, and the
    // chances below are checked for their range alone.
    if (equipment != nullptr) {
        grade.PossibleEquipment = equipment->AllEquipment;
    }

    const auto readChance = [&](std::string_view key, EquipmentType type) {
        const AssetNode place = node["Chances"][key];
        const float chance = place.FloatIn(0.0f, 1.0f);
        // A chance above 0 needs an item of that type in the set: 0.3 for a pet fails if the set
        // has no pet, while 0 passes. Weapons have no chance here, and ReadDifficulties demands
        // one in every set.
        place.Check(chance == 0.0f || equipment == nullptr || equipment->GetEquipmentByType(type) != nullptr,
                    "0, since the chapter's equipment has no such item");
        return chance;
    };
    grade.NecklaceFillChance = readChance("Necklace", EquipmentType::Necklace);
    grade.BraceletFillChance = readChance("Bracelet", EquipmentType::Bracelet);
    // The file says "Suit" for what the code calls armor.
    grade.SuitFillChance = readChance("Suit", EquipmentType::Armor);
    grade.GlovesFillChance = readChance("Gloves", EquipmentType::Gloves);
    grade.ShoesFillChance = readChance("Shoes", EquipmentType::Shoes);
    grade.PetFillChance = readChance("Pet", EquipmentType::Pet);
    return grade;
}

ChapterDifficultyData ReadChapter(const AssetNode& node, int chapterNo)
{
    const EquipmentLibrary* equipment = node["Equipment"].Reference<EquipmentLibrary>();
    ChapterDifficultyData chapter;
    chapter.ChapterNo = chapterNo;
    auto& grades = chapter.ChapterDifficultyDetails;
    for (const AssetNode& grade : node["Grades"].Items()) {
        // The size is read before the grade is added, so chapter 3 starts with "Chapter3Grade1".
        grades.push_back(&ReadGrade(grade, Format("Chapter{}Grade{}", chapterNo, grades.size() + 1), equipment));
    }
    // The count is written out in the message, so it has to change along with GRADE_COUNT.
    node["Grades"].Check(std::ssize(grades) == ChapterDifficultyData::GRADE_COUNT, "five grades");
    return chapter;
}

} // namespace

std::vector<BotCharacteristicPool> ReadCharacterPools(const AssetNode& root)
{
    for (const auto& [name, taste] : root["Tastes"].Fields()) {
        ReadTaste(name, taste);
    }
    for (const auto& [name, character] : root["Characters"].Fields()) {
        ReadCharacter(name, character);
    }
    std::vector<BotCharacteristicPool> pools;
    for (const AssetNode& pool : NonEmptyItems(root["Pools"])) {
        // Each pool ends at a higher level than the one before, so the file must list them in
        // rising order. After a pool until level 10, the next must end between 11 and 1000; the
        // first may end at 1.
        const int levelBefore = pools.empty() ? 0 : pools.back().TargetPlayerLevel;
        // Called only to check that the list is not empty; the references are read from the same
        // node below.
        NonEmptyItems(pool["Characters"]);
        pools.push_back({ReadInt(pool["UntilPlayerLevel"], {levelBefore + 1, LEVELS.Most}),
                         pool["Characters"].References<BotCharacteristicData>()});
    }
    return pools;
}

ChapterDifficultiesSo& ReadDifficulties(const AssetNode& root)
{
    for (const auto& [name, items] : root["EquipmentSets"].Fields()) {
        auto& set = items.Define<EquipmentLibrary>(name);
        set.AllEquipment = items.References<EquipmentDataSo>();
        // Checked after the items are filled in, since the lookup searches them.
        items.Check(set.GetEquipmentByType(EquipmentType::Weapon) != nullptr, "at least one weapon");
    }
    auto& difficulties = root.Define<ChapterDifficultiesSo>("ChapterDifficulties");
    difficulties.CurrentChapterNo = Chapters().CurrentChapterIndex;
    auto& chapters = difficulties.ChapterDifficultyData;
    for (const AssetNode& chapter : NonEmptyItems(root["Chapters"])) {
        // A chapter's number is its place in the list, counted from 1, so moving an entry
        // renumbers the chapters.
        chapters.push_back(ReadChapter(chapter, static_cast<int>(chapters.size()) + 1));
    }
    // More entries than chapters are accepted, fewer are not: with 10 chapters, 12 entries pass
    // and 9 fail. The chapter library must be available before this is read.
    root["Chapters"].Check(std::ssize(chapters) >= Chapters().Library->GetChapterCount(), "an entry for every chapter");
    return difficulties;
}

} // namespace Content
