#include "content/battle/BattleShared.h"
#include "content/battle/stats/BattleStats.h"
#include "content/fighters/DuelTest.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "game/battle/items/ResourceFlyTarget.h"
#include "game/battle/lava/LavaViews.h"
#include "game/battle/lava/ShrinkTimeController.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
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
    const BattleStatSo& stat = *BattleStats().Damage;
    const int cost = stat.GetAmountToLevelUp(1);
    Hero->BattleStats->Inventory->AddItem(stat.ItemToCollect, cost);
    EXPECT_TRUE(Play(Format("wait 0.1\n expect +{}\n expect LV 2\n expect 0/{}", cost, stat.GetAmountToLevelUp(2))));
}

TEST_F(BattleHudTest, EachResourceLineHasAPlaceInSightRightBehindIt)
{
    // Until the camera is at rest.
    Player.Wait(6);
    const auto anchors = SceneObject::FindAll<ResourceFlyTarget>();
    ASSERT_EQ(anchors.size(), 3U);
    for (const Ref<ResourceFlyTarget>& anchor : anchors) {
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(anchor->GetTransform().Position());
        const Vector2 line = ScreenSpace::WorldToScreen(anchor->UiTargetRef->Value()->Position());
        EXPECT_LT((Vector2{seen.X, seen.Y} - line).Length(), 2);
        EXPECT_GT(seen.Z, Camera::Main()->NearPlane);
    }
}

TEST_F(BattleHudTest, TheLavaClockCountsDownTheWaitAndThenTheShrink)
{
    const auto& clock = Find<ShrinkTimerUi>();
    Find<ShrinkTimeController>().ActivateLava();
    for (const bool isShrinking : {false, true, false}) {
        const Torvelin::FloatRef& timer =
            *(isShrinking ? BattleValues().LavaShrinkTimer : BattleValues().LavaWaitTimer);
        ASSERT_TRUE(Player.WaitUntil([&] { return timer.Value() > 3.4f && timer.Value() < 3.5f; }));
        EXPECT_EQ(clock.ShrinkingState->IsActiveInHierarchy(), isShrinking);
        EXPECT_NE(clock.CooldownState->IsActiveInHierarchy(), isShrinking);
        EXPECT_EQ((isShrinking ? clock.ShrinkTimerText : clock.CooldownText)->Text(), "3s");
    }
}

using ShaderWarmUpTest = Testing::GameTest;

TEST_F(ShaderWarmUpTest, TheShadersAreWarmBeforeAnyBattleCanBegin)
{
    ASSERT_TRUE(Play("wait-scene MainMenu"));
    EXPECT_TRUE(ShaderVariantCollection::OfAllMaterials().IsWarmedUp());
}

} // namespace
