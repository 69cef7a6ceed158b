/*
 * Checks three battle widgets: a resource line that mirrors an inventory, a name and level bar,
 * and a scroll helper for a padded list. Each test wires the widget's parts by hand, changes the
 * source behind it and reads back the texts, bar progress or layout offset. Most checks follow the
 * change without a frame in between, so those widgets must refresh within the call itself.
 */
#include "engine/ui/Scroller.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/menus/widgets/ActorInfoBar.h"
#include "game/menus/widgets/ResourceUi.h"
#include "game/menus/widgets/VekaScrollHelper.h"
#include "game/progression/values/GameRefValues.h"
#include "game/support/LootTest.h"
#include "torvelin/bars/TorvelinProgressBar.h"

namespace Game {

using namespace Engine;

namespace {

using ResourceUiTest = Testing::LootTest;
using ActorInfoBarTest = Testing::EngineTest;
using ScrollHelperTest = Testing::EngineTest;

TEST_F(ResourceUiTest, ALineFollowsGainsAndLevelsOfAnInventoryThatArrivesLate)
{
    HealthStat->UseIconList = true;
    auto& line = Make<ResourceUi>();
    // The reference starts out empty and is filled only after the player has settled, so the line
    // has to pick up the inventory when the value changes.
    line.PlayerInventory = &Assets::Add<ResourceInventoryRef>("Inventory");
    line.StatData = HealthStat;
    line.ProgressBar = Make<Torvelin::TorvelinProgressBar>([this](auto& bar) { bar.Fill = Make<UiBlock2D>(); });
    line.IconBlock = line.ResourceIconBlock = Make<UiBlock2D>();
    line.LevelTextBlock = Make<TextBlock>();
    line.AmountTextBlock = Make<TextBlock>();
    line.DeltaTextSpawner = Make<ResourceDeltaTextSpawner>();
    line.DeltaTextSpawner->Prefab = Prefab("Gain", [](SceneObject& object) { object.Add<TextBlock>(); });
    const auto shown = [&] { return line.LevelTextBlock->Text() + " " + line.AmountTextBlock->Text(); };
    const ActorHealth& player = AddPlayer();
    Settle();
    ResourceInventory& inventory = *player.BattleStats->Inventory;
    line.PlayerInventory->SetValue(inventory);
    EXPECT_EQ(shown(), "LV 1 0/5");

    inventory.AddItem(HealthStat->ItemToCollect, 3);
    EXPECT_EQ(shown(), "LV 1 3/5");
    EXPECT_FLOAT_EQ(line.ProgressBar->Progress(), 0.6f);
    inventory.AddItem(HealthStat->ItemToCollect, 2);
    // 3 + 2 reaches the 5 needed, so the level rises and the count starts again at 0.
    EXPECT_EQ(shown(), "LV 2 0/5");
    const auto gains = line.DeltaTextSpawner->GetComponentsInChildren<TextBlock>();
    // Two gains leave a single label: the 3 got its "+3", while the 2 that completed the level got
    // none.
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_EQ(gains[0]->Text(), "+3");

    LevelUp(player, HealthStat);
    // Level 3 is the last one, so the count gives way to MAX and the bar stays full.
    EXPECT_EQ(shown(), "LV 3 MAX");
    EXPECT_FLOAT_EQ(line.ProgressBar->Progress(), 1);
}

TEST_F(ActorInfoBarTest, ItShowsTheNameWithLevelOneUntilToldAndNeedsNoLevelText)
{
    auto& bar = Make<ActorInfoBar>();
    bar.NickHolder = Make<NicknameHolder>();
    bar.NickHolder->Nickname = "Pip";
    bar.NicknameText = Make<TextBlock>();
    bar.LevelText = Make<TextBlock>();
    Step();
    EXPECT_EQ(bar.NicknameText->Text() + bar.LevelText->Text(), "Pip1");
    // The level can come from a shared IntRef, as here, or as a plain number, as below.
    bar.SetLevel(Assets::Add<Torvelin::IntRef>("Level", 12));
    EXPECT_EQ(bar.LevelText->Text(), "12");

    bar.LevelText = nullptr;
    bar.NickHolder->Nickname = "Moss";
    // Setting a level also reads the nickname again, and must do so even when there is no level
    // text to write to.
    bar.SetLevel(3);
    EXPECT_EQ(bar.NicknameText->Text(), "Moss");
}

TEST_F(ScrollHelperTest, AnAnimatedScrollLocksTheScrollerAndIgnoresASecond)
{
    SceneObject& list = SceneObject::Create("List");
    UiBlock& viewport =
        list.Add<UiBlock>().SetSize(100, 400).SetPadding({.Top = 10, .Bottom = 30}).SetLayout({.Axis = Axis::Y});
    auto& helper = list.Add<VekaScrollHelper>();
    helper.ContentBlock = list.AddChild("Content").Add<UiBlock>().SetSize(100, 1000);
    helper.Scroller = list.Add<Scroller>();
    helper.ScrollInstant(1);
    // Padding leaves 400 - 10 - 30 = 360 visible, so content of 1000 can move by 640. The offset
    // is negative because the content moves up.
    EXPECT_FLOAT_EQ(viewport.LayoutOffset(), -640);

    helper.ScrollAnimated(0.2f);
    // Must be dropped while the first animation runs; otherwise the list would head for 0.9.
    helper.ScrollAnimated(0.9f);
    Step(15);
    // The way from 1 to 0.2 is 0.8 long, and at 0.3 seven eighths of it are done. The scroller
    // stays off until the target is reached, so that it does not act on the offset during the
    // animation.
    EXPECT_NEAR(helper.GetCurrentScrollPercent(), 0.3f, 0.01f);
    EXPECT_FALSE(helper.Scroller->IsEnabled());
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(helper.GetCurrentScrollPercent(), 0.2f);
    EXPECT_TRUE(helper.Scroller->IsEnabled());
}

} // namespace

} // namespace Game
