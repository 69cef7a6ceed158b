/*
 * Checks what a player sees around a battle: the resource lines, counters and lava clock at the
 * top of the screen, and shaders that are warm by the main menu. The duel tests start in an arena,
 * change the battle through its own controllers and inventory, let some frames pass and then
 * compare texts, rectangles or active states. The wait in between matters, because the screen is
 * read as it was last brought up to date.
 */
#include "content/battle/BattleShared.h"
#include "content/battle/stats/BattleStats.h"
#include "content/fighters/DuelTest.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/scene/Application.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "engine/ui/UiQueries.h"
#include "game/battle/items/ResourceFlyTarget.h"
#include "game/battle/lava/LavaViews.h"
#include "game/battle/lava/ShrinkTimeController.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/menus/widgets/ResourceUi.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/values/ReferenceValues.h"

namespace {

using namespace Content;
using namespace Engine;
using namespace Game;

class BattleHudTest : public Testing::DuelTest {
protected:
    BattleHudTest() { EnterArenaWith("Gun"); }
};

TEST_F(BattleHudTest, TheGainThatBuysALevelIsShownWithTheLevel)
{
    // The exact cost is added, so nothing is left over. With costs of 5 and then 8 the script
    // looks for +5, LV 2 and 0/8 together: the gain must stay readable although the same items
    // were spent on the level at once.
    const BattleStatSo& stat = *BattleStats().Damage;
    const int cost = stat.GetAmountToLevelUp(1);
    Hero->BattleStats->Inventory->AddItem(stat.ItemToCollect, cost);
    EXPECT_TRUE(Play(Format("wait 0.1\n expect +{}\n expect LV 2\n expect 0/{}", cost, stat.GetAmountToLevelUp(2))));
}

TEST_F(BattleHudTest, NothingAtTheTopTouchesFromTheNarrowestScreenToTheWidest)
{
    // A level bought on each line, so that its texts are as long as in play.
    for (const BattleStatSo* stat : BattleStats().All()) {
        // The one item beyond the cost leaves the line at level 2 with a count of 1 toward the
        // next.
        Hero->BattleStats->Inventory->AddItem(stat->ItemToCollect, stat->GetAmountToLevelUp(1) + 1);
    }
    // Width over height runs from about 0.43 through 0.46 to 0.75.
    for (const Vector2 size : {Vector2{540, 1260}, Vector2{540, 1170}, Vector2{900, 1200}}) {
        Application::Current().SetScreenSize(size);
        Player.Wait(0.1f);
        // A pixel apart at least: what merely touches reads as run together.
        const auto apart = [](const Rect& a, const Rect& b) { return !a.Grown(1).Overlaps(b); };
        const Rect screen{{}, size};

        // Collects what must keep apart on the screen as a whole: the three named blocks and one
        // card for each resource line. What lies inside a card is checked within the loop and
        // stays out of this list, since it overlaps its own card by design.
        std::vector<Rect> boxes;
        for (const std::string_view name : {"Alive", "LavaTimer", "Kills"}) {
            boxes.push_back(UiQueries::ScreenRect(Find<UiBlock>(name)));
        }
        for (const Ref<ResourceUi>& line : SceneObject::FindAll<ResourceUi>()) {
            const Rect card = UiQueries::ScreenRect(*line->GetComponent<UiBlock>());
            const Rect bar = UiQueries::ScreenRect(*line->ProgressBar->GetComponent<UiBlock>());
            const std::vector<Rect> pieces{
                UiQueries::ScreenRect(*line->GetObject().RequireChild("Tile").GetComponent<UiBlock>()),
                UiQueries::ScreenRect(*line->LevelTextBlock), UiQueries::ScreenRect(*line->ResourceIconBlock), bar};
            for (std::size_t a = 0; a < pieces.size(); ++a) {
                EXPECT_TRUE(card.Contains(pieces[a])) << size.X << "x" << size.Y << " " << line->GetObject().Name << a;
                // Starting behind a compares a pair once and no piece with itself: four pieces
                // make six pairs.
                for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                    EXPECT_TRUE(apart(pieces[a], pieces[b]))
                        << size.X << "x" << size.Y << " " << line->GetObject().Name << " " << a << " and " << b;
                }
            }
            // The amount is written on the bar, so it has to lie within it and is left out of the
            // pieces that must not touch.
            EXPECT_TRUE(bar.Contains(UiQueries::ScreenRect(*line->AmountTextBlock)));
            boxes.push_back(card);
        }
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            EXPECT_TRUE(screen.Contains(boxes[a])) << size.X << "x" << size.Y << " box " << a;
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                EXPECT_TRUE(apart(boxes[a], boxes[b])) << size.X << "x" << size.Y << " boxes " << a << " and " << b;
            }
        }
    }
}

TEST_F(BattleHudTest, EachResourceLineHasAPlaceInSightRightBehindIt)
{
    // Until the camera is at rest.
    Player.Wait(6);
    const auto anchors = SceneObject::FindAll<ResourceFlyTarget>();
    ASSERT_EQ(anchors.size(), 3U);
    for (const Ref<ResourceFlyTarget>& anchor : anchors) {
        // The anchor is a point in the world and its line a block of the UI. Both are brought to
        // screen pixels and may differ by less than two.
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(anchor->GetTransform().Position());
        const Vector2 line = ScreenSpace::WorldToScreen(anchor->UiTargetRef->Value()->Position());
        EXPECT_LT((Vector2{seen.X, seen.Y} - line).Length(), 2);
        // Matching pixels are not enough, as a point behind the camera can project to the same
        // spot.
        EXPECT_GT(seen.Z, Camera::Main()->NearPlane);
    }
}

TEST_F(BattleHudTest, TheLavaClockCountsDownTheWaitAndThenTheShrink)
{
    const auto& clock = Find<ShrinkTimerUi>();
    Find<ShrinkTimeController>().ActivateLava();
    // Wait, shrink and wait again, so the clock is also seen turning back.
    for (const bool isShrinking : {false, true, false}) {
        const Torvelin::FloatRef& timer =
            *(isShrinking ? BattleValues().LavaShrinkTimer : BattleValues().LavaWaitTimer);
        // Between 3.4 and 3.5 both cutting off and rounding to the nearest give 3, while rounding
        // up would show 4s.
        ASSERT_TRUE(Player.WaitUntil([&] { return timer.Value() > 3.4f && timer.Value() < 3.5f; }));
        EXPECT_EQ(clock.ShrinkingState->IsActiveInHierarchy(), isShrinking);
        EXPECT_NE(clock.CooldownState->IsActiveInHierarchy(), isShrinking);
        EXPECT_EQ((isShrinking ? clock.ShrinkTimerText : clock.CooldownText)->Text(), "3s");
    }
}

using ShaderWarmUpTest = Testing::GameTest;

// Built on the plain game test, not on the duel, because entering an arena first would prove
// nothing about the menu.
TEST_F(ShaderWarmUpTest, TheShadersAreWarmBeforeAnyBattleCanBegin)
{
    ASSERT_TRUE(Play("wait-scene MainMenu"));
    EXPECT_TRUE(ShaderVariantCollection::OfAllMaterials().IsWarmedUp());
}

} // namespace
