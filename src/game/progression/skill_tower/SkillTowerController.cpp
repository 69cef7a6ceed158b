/*
 * Lays out the tower's three columns each time the screen is enabled and saves progress when it is
 * disabled, paused or loses focus. Major perks are padded with blank rows so that they line up
 * with the levels, and the column heights and the major progress are both worked out from that
 * padded list.
 */
#include "game/progression/skill_tower/SkillTowerController.h"

#include "engine/ui/ListView.h"
#include "game/menus/widgets/VekaScrollHelper.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/skill_tower/SkillTowerRows.h"

#include <ranges>

using namespace Engine;

namespace Game {

namespace {

/// How much further than its row's share the tower scrolls at either end.
constexpr float SCROLL_END_BIAS = 0.01f;

float HeightBetweenRows(std::size_t rowCount, float rowHeight)
{
    // Four rows of 300 give 900. The cast comes before the subtraction so that an empty column
    // reaches -1 and is raised to 0; an unsigned size would wrap round.
    return std::max(static_cast<float>(rowCount) - 1.0f, 0.0f) * rowHeight;
}

} // namespace

void SkillTowerController::Created()
{
    using PerkRow = std::shared_ptr<SkillTowerPerkData>;
    MinorPerkList->AddDataBinder<PerkRow, PerkVisual>(&PerkVisual::Bind);
    MajorPerkList->AddDataBinder<PerkRow, PerkVisual>(&PerkVisual::Bind);
    // The major list mixes two row classes, so it needs a binder for each.
    MajorPerkList->AddDataBinder<std::shared_ptr<SkillTowerBlankData>, BlankVisual>();
    LevelList->AddDataBinder<int, LevelVisual>(&LevelVisual::Bind);
}

void SkillTowerController::Enabled()
{
    // Must come first: the major list and its bar's height both read the rows built here.
    BuildMajorRows();
    MinorPerkList->SetDataSource(Tower().MinorPerks);
    MajorPerkList->SetDataSource(_majorPerksWithBlank);
    LevelList->SetDataSource(std::views::iota(1, Tower().GetMaximumLevel() + 1));
    SetColumnHeights();
    ScrollToNextPerk();
}

void SkillTowerController::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        Save();
    }
}

void SkillTowerController::PauseChanged(bool isPaused)
{
    if (isPaused) {
        Save();
    }
}

float SkillTowerController::GetMajorPerksProgress() const
{
    const int latest = Tower().GetLatestPerkIndex(SkillTowerType::Major);
    if (latest < 0) {
        return 0.0f;
    }
    const auto row = std::ranges::find(_majorPerksWithBlank, Tower().MajorPerks.at(latest).get(),
                                       &std::shared_ptr<SkillTowerData>::get);
    const int steps = Tower().GetMaximumLevel() - 1;
    // Covers a perk that has no row, and a tower of one level, where the division below would be
    // by zero.
    if (row == _majorPerksWithBlank.end() || steps <= 0) {
        return 1.0f;
    }
    // A row's index is its level minus one. A perk at level 5 of 9 has index 4, and 4 of 8 steps
    // is 0.5.
    return static_cast<float>(row - _majorPerksWithBlank.begin()) / static_cast<float>(steps);
}

SkillTowerLibrary& SkillTowerController::Tower() const { return Require(Library, "skill tower"); }

void SkillTowerController::BuildMajorRows()
{
    _majorPerksWithBlank.clear();
    const SkillTowerLibrary::Column& perks = Tower().MajorPerks;
    const int maximumLevel = Tower().GetMaximumLevel();
    // Levels and perks advance together, so the perks must be sorted by UnlockLevel with one per
    // level at most. Perks at 2 and 4 give blank, perk, blank, perk. A perk whose level has
    // already gone by never matches, and the rows from there on stay blank.
    auto next = perks.begin();
    for (int level = 1; level <= maximumLevel && next != perks.end(); ++level) {
        if ((*next)->UnlockLevel == level) {
            _majorPerksWithBlank.push_back(*next++);
        } else {
            _majorPerksWithBlank.push_back(std::make_shared<SkillTowerBlankData>());
        }
    }
}

void SkillTowerController::SetColumnHeights()
{
    MinorProgressBlock->SetHeight(HeightBetweenRows(Tower().MinorPerks.size(), MINOR_ROW_HEIGHT));
    MajorProgressBlock->SetHeight(HeightBetweenRows(_majorPerksWithBlank.size(), LEVEL_ROW_HEIGHT));
    // Counts whole rows, not the gaps between them: nine levels give 8100.
    LevelProgressBlock->SetHeight(static_cast<float>(Tower().GetMaximumLevel()) * LEVEL_ROW_HEIGHT);
}

void SkillTowerController::ScrollToNextPerk()
{
    const float rowCount = std::max(static_cast<float>(Tower().MinorPerks.size()), 1.0f);
    const float share = static_cast<float>(Tower().PurchasedMinorCount()) / rowCount;
    // The bias is nothing at the middle and grows towards both ends. A share of 0.75 scrolls to
    // 0.755 and one of 0.25 to 0.245.
    const float bias = std::min(2.0f * std::abs(0.5f - share), 1.0f) * SCROLL_END_BIAS;
    ScrollHelper->ScrollInstant(Clamp01(share > 0.5f ? share + bias : share - bias));
}

void SkillTowerController::Save() const { Tower().SaveLibrary(); }

} // namespace Game
