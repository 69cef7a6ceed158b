/*
 * Builds the skills tab as a tower that is read from the bottom up: minor perks, levels and major
 * perks in three columns side by side. AddSkillsPage makes the scroller and the controller, then
 * AddColumns gives the controller its lists and bars, and the bars the library. The library must
 * therefore be set on the controller before the columns are added. A separate flag carries the
 * news of an affordable or open perk from the notification controller to the tab's dot.
 */
#include "content/skills/SkillsPage.h"

#include "content/audio/Sounds.h"
#include "content/menu/MenuScreen.h"
#include "content/progression/Progression.h"
#include "content/skills/TowerRows.h"
#include "content/ui/Icons.h"
#include "content/ui/Lists.h"
#include "engine/core/Static.h"
#include "engine/ui/Scroller.h"
#include "game/menus/widgets/VekaScrollHelper.h"
#include "game/progression/skill_tower/SkillTowerController.h"
#include "game/progression/skill_tower/SkillTowerIndicators.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "torvelin/bars/TorvelinProgressBar.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

constexpr float TRACK_WIDTH = 44.0f;

/// What the tab's dot follows.
struct SkillValues {
    BoolRef* CanUnlockPerk = NewAsset<BoolRef>("CanUnlockPerkInSkillTower");
};

Static<SkillValues> values;

/// A list that runs upwards, in front of a bar that does.
struct TowerColumn {
    Builder Track;
    ListView& List;

    /// `barFoot` is measured from the middle of the column's lower edge.
    static TowerColumn Add(const Builder& tower, const std::string& name, float width, Prefab row, Vector2 barFoot,
                           const Swatch& swatch)
    {
        // The column fits its content and is anchored at its lower edge, so more rows make it grow
        // upwards.
        const Builder column = tower.Group(name).Size(width, Ui::FIT).At(Align::Bottom);
        // Floating keeps the bar out of the column's layout, so the list can lie over it.
        const Builder track = column.Bar(name + "Bar", swatch).Width(TRACK_WIDTH).Floating();
        track.At(Align::Bottom, barFoot.X, barFoot.Y).Get<TorvelinProgressBar>().IsHorizontal = false;
        // The fill is anchored at the foot as well, so that it rises from there.
        track.Find("Fill").At(Align::Bottom);

        ListView& list = Ui::AddList(column, name + "List", std::move(row));
        // Reversed, so the first item is the lowest row.
        list.Block().SetLayout({.Axis = Axis::Y, .Reverse = true});
        return {track, list};
    }
};

// The list of minor perks must already be set on the tower, since its transform is taken here. The
// major bar uses that same transform as its content parent, not its own list's.
void AddPerkBar(const TowerColumn& column, SkillTowerType type, SkillTowerController& tower)
{
    auto& bar = column.Track.Add<SkillTowerBarController>();
    bar.Bar = column.Track;
    bar.TowerType = type;
    bar.Library = tower.Library;
    bar.TowerController = tower;
    bar.ContentParent = tower.MinorPerkList->GetTransform();
}

void AddColumns(const Builder& content, SkillTowerController& tower)
{
    // The bar stands under the icons, at MINOR_NODE_X, and its foot is half a row up, at the
    // middle of the lowest icon.
    const auto minor = TowerColumn::Add(content, "Minor", MINOR_COLUMN_WIDTH, MinorRowTemplate(),
                                        {MINOR_NODE_X, SkillTowerController::MINOR_ROW_HEIGHT / 2}, Theme().Yellow);
    minor.List.KeepsAllItems = true;
    tower.MinorPerkList = minor.List;
    tower.MinorProgressBlock = minor.Track;
    AddPerkBar(minor, SkillTowerType::Minor, tower);

    // With an empty foot offset, this bar starts at the column's lower edge, not half a row up as
    // the perk bars do.
    const auto levels = TowerColumn::Add(content, "Level", LEVEL_COLUMN_WIDTH, LevelRowTemplate(), {}, Theme().Green);
    tower.LevelList = levels.List;
    tower.LevelProgressBlock = levels.Track;
    auto& levelBar = levels.Track.Add<SkillTowerLevelBar>();
    levelBar.Bar = levels.Track;
    levelBar.Library = tower.Library;

    const auto major = TowerColumn::Add(content, "Major", MAJOR_COLUMN_WIDTH, MajorRowTemplate(),
                                        {0, SkillTowerController::LEVEL_ROW_HEIGHT / 2}, Theme().Yellow);
    // A second template for the same list. Blank rows are as high as major and level rows, which
    // keeps the two columns in step.
    major.List.ItemPrefabs.push_back(BlankRowTemplate());
    tower.MajorPerkList = major.List;
    tower.MajorProgressBlock = major.Track;
    AddPerkBar(major, SkillTowerType::Major, tower);
}

void AddHeadings(const Builder& page)
{
    const float edge = Theme().Outline;
    const Builder band = page.Panel("Headings").Radius(0).Height(110).At(Align::Top).AsRow(0);
    // The negative margin pushes the outlines at both sides past the page's edges.
    band.Margin(Insets::Symmetric(-edge, 0));
    // The headings reuse the column widths, 570 + 150 + 410 = 1130, with no gap between them, so
    // they stand over their columns.
    band.Label("Skills").Width(MINOR_COLUMN_WIDTH);
    band.Label("Level").Width(LEVEL_COLUMN_WIDTH).Tint(Theme().MutedText);
    band.Label("Super skills").Width(MAJOR_COLUMN_WIDTH).Tint(Theme().GoldText);
}

} // namespace

void AddSkillsPage(const MenuScreen& menu)
{
    const Builder& page = menu.Page(MenuTab::Skills);
    // The room above the top lets every next perk be scrolled clear of the headings.
    const Builder scroller = page.Group("TowerScroller").Padding({.Top = 600, .Bottom = 50}).Scrolling();
    scroller.Block().SetLayout({.Axis = Axis::Y, .Reverse = true});
    const Builder content = scroller.Row("Tower", 0);
    // The trophy is centred on the level column: its middle is at 570 + 75 = 645, which is 80
    // right of the tower's middle at 565, and (570 - 410) / 2 = 80.
    content.Icon(Icons::Trophy, 380).Pin(Align::Top, (MINOR_COLUMN_WIDTH - MAJOR_COLUMN_WIDTH) / 2, 170);
    // The headings belong to the page and not to the scroller, so they stay in place while the
    // tower moves.
    AddHeadings(page);

    auto& tower = page.Add<SkillTowerController>();
    tower.Library = Progression().SkillTower;
    tower.ScrollHelper = scroller.Add<VekaScrollHelper>();
    tower.ScrollHelper->Scroller = scroller;
    tower.ScrollHelper->ContentBlock = content;
    AddColumns(content, tower);
    tower.Library->OnPerkPurchased.Connect(AddUiSfx(page.Object(), SoundEffects::EqpLevelUp), &SfxPlayer::Play);

    // This goes on the menu's Logic and not on the page, so the dot does not hang on the page
    // being active.
    auto& notification = menu.Logic.Add<SkillTowerNotificationController>();
    notification.Library = tower.Library;
    notification.CanUnlockPerkInSkillTower = values->CanUnlockPerk;
    menu.Tab(MenuTab::Skills).Dots.Follow({values->CanUnlockPerk});
}

} // namespace Content
