// The perks and the skill tower.

#include "content/files/ValueReaders.h"
#include "content/progression/CatalogueFiles.h"
#include "content/progression/Progression.h"
#include "content/progression/Readers.h"
#include "engine/render/GreySprite.h"
#include "game/progression/perks/CurrentHealthBasedPerk.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/StatModifier.h"

#include <array>

using namespace Engine;
using namespace Game;
using Torvelin::CurrencyType;

namespace Content {

namespace {

// The values that a major perk may take as its SaveKey. The file may leave some of them out, since
// ReadMajorPerks does not check what is left over.
constexpr std::array MAJOR_PERK_FLAGS{MajorPerk::HEADSHOT,         MajorPerk::LUCKY_ARMOR,    MajorPerk::ENDURE,
                                      MajorPerk::HEAL_SHOT,        MajorPerk::RUN_QUORBY_RUN, MajorPerk::RICH_CHESTS,
                                      MajorPerk::FOUR_LEAF_CLOVER, MajorPerk::GATHERER,       MajorPerk::GOBLIN_KILL,
                                      MajorPerk::PRO_MINER};

// Defines a perk of the given class and reads the fields that the sections share; the caller reads
// the rest from the same node.
template <class Kind>
Kind& ReadPerk(const std::string& key, const AssetNode& node)
{
    // Looked up as the base class, so a key is taken once across all four sections. It has to come
    // before Add, or the perk would find itself.
    node.Check(Assets::Find<Perk>(key) == nullptr, "a key that no other perk has");
    auto& perk = Assets::Add<Kind>(key);
    perk.Name = node["Name"].Text();
    perk.Description = node["Description"].Text();
    // Without a sprite both icons keep their defaults, so the grey one is never set alone.
    if (auto* icon = node["Icon"].Reference<StillSprite>()) {
        perk.Icon = icon;
        perk.BwIcon = &GreySprite::Of(*icon);
    }
    // Decided at compile time, so a class that does not derive from StatPerk needs no Modifier to
    // compile.
    if constexpr (std::derived_from<Kind, StatPerk>) {
        perk.Modifier = ReadStatModifier(node);
    }
    return perk;
}

void ReadMajorPerks(const AssetNode& section)
{
    std::vector<std::string_view> flagsLeft(MAJOR_PERK_FLAGS.begin(), MAJOR_PERK_FLAGS.end());
    for (const auto& [key, node] : section.Fields()) {
        auto& perk = ReadPerk<MajorPerk>(key, node);
        perk.SaveKey = node["SaveKey"].Text();
        // Each perk strikes its flag off the list, and std::erase returns how many entries went. A
        // second perk with the same SaveKey, or a misspelt one, erases 0 and fails the check.
        node["SaveKey"].Check(std::erase(flagsLeft, perk.SaveKey) > 0,
                              "a flag that a rule reads and no other perk has");
    }
}

SkillTowerPerkData ReadTowerEntry(const AssetNode& node)
{
    SkillTowerPerkData entry;
    entry.Perk = node["Perk"].Reference<Perk>();
    entry.CurrencyType = node["Currency"].Enum(CurrencyType::Coin);
    node["Currency"].Check(entry.CurrencyType == CurrencyType::Coin || entry.CurrencyType == CurrencyType::Gem,
                           "Coin or Gem");
    return entry;
}

} // namespace

void ReadPerks(const AssetNode& root, ProgressionAssets& assets)
{
    for (const auto& [key, node] : root["StatPerks"].Fields()) {
        ReadPerk<StatPerk>(key, node);
    }
    for (const auto& [key, node] : root["MatchPerks"].Fields()) {
        ReadPerk<MatchStatPerk>(key, node);
    }
    for (const auto& [key, node] : root["HealthPerks"].Fields()) {
        auto& perk = ReadPerk<CurrentHealthBasedPerk>(key, node);
        perk.ActivateIf = node["ActivateIf"].Enum<Torvelin::NumberValueComparisonRule>();
        // It is compared with a fraction, so any other number would always or never hold.
        perk.HealthThreshold = node["HealthThreshold"].IntIn(0, 1);
    }
    ReadMajorPerks(root["MajorPerks"]);

    // Looked up after the sections, so that it can name a perk defined in them.
    const AssetNode speed = root["KillSpeedPerk"];
    assets.KillSpeedPerk = speed.Reference<StatPerk>();
    // A null perk passes; testing it first also guards the dereference.
    speed.Check(!assets.KillSpeedPerk || assets.KillSpeedPerk->Modifier->Timed, "a perk with \"Seconds\"");
    assets.KillHealShare = root["KillHealShare"].FloatIn(0.0f, 1.0f);
}

void ReadSkillTower(const AssetNode& root, ProgressionAssets& assets)
{
    auto& tower = root.Define<SkillTowerLibrary>("SkillTower");
    assets.SkillTower = &tower;

    // At least 2, so that CycleCount - 1 below is at least 1. Otherwise there would be no minor
    // price to check and no level for a major perk.
    tower.CycleCount = root["CycleCount"].IntIn(2, 1000);
    for (const AssetNode& node : NonEmptyItems(root["MinorCycle"])) {
        const Perk* perk = tower.MinorCyclePerks.emplace_back(ReadTowerEntry(node)).Perk;
        // typeid compares the exact class, so a perk of a class derived from StatPerk fails here,
        // where a dynamic_cast would let it through.
        node["Perk"].Check(!perk || typeid(*perk) == typeid(StatPerk), "a plain stat perk, which adds up");
    }
    // One price for each minor perk in each cycle but one, counted from 0. With 4 perks and a
    // CycleCount of 10 that is 4 * 9 = 36 prices, so levels 0 to 35 are checked.
    const int minorCount = static_cast<int>(tower.MinorCyclePerks.size()) * (tower.CycleCount - 1);
    tower.MinorPriceIncrementalValue = ReadPriceCurve(root["MinorPrice"], 0, minorCount - 1);

    // Levels start at 1, so the first entry passes against 0. After that they must strictly rise:
    // 3, 7, 7 fails at the third entry.
    int lastLevel = 0;
    for (const AssetNode& node : NonEmptyItems(root["Major"])) {
        const auto& entry = tower.MajorPerks.emplace_back(std::make_shared<SkillTowerPerkData>(ReadTowerEntry(node)));
        entry->UnlockLevel = node["Level"].IntIn(1, tower.CycleCount - 1);
        node["Level"].Check(entry->UnlockLevel > lastLevel, "a higher level than that of the entry before");
        lastLevel = entry->UnlockLevel;
    }
    // Major prices go by the perk's place in the list, counted from 1, and not by its UnlockLevel:
    // five perks need valid prices on levels 1 to 5.
    tower.MajorPriceIncrementalValue = ReadPriceCurve(root["MajorPrice"], 1, static_cast<int>(tower.MajorPerks.size()));
}

} // namespace Content
