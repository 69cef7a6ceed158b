/*
 * Plays a chest's opening over simulated time and checks its scale, its sprite and its single
 * OnOpened signal. The sprites are listed from closed to open.
 */
#include "game/progression/rewards/ChestOpenAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/ui/UiBlock2D.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;

using ChestOpening = Testing::ProgressionTest;

TEST_F(ChestOpening, SquashesThenOpensAtFullSizeAndClosesWhenHidden)
{
    auto& chest = Make<ChestOpenAnimation>([](ChestOpenAnimation& animation) {
        animation.UiBlock = animation.GetObject().Add<UiBlock2D>();
        for (const char* name : {"Closed", "Ajar", "Open"}) {
            animation.ChestOpenSprites.push_back(&Assets::Add<SvgSprite>(name, ""));
        }
    });
    const int& openings = CountOf(chest.OnOpened);

    // At 1.9 seconds the chest is still squashed and unopened; by 2.4 it has opened at full scale.
    RunFor(1.9f);
    EXPECT_LT(chest.GetTransform().LocalScale().Y, 0.95f);
    EXPECT_EQ(openings, 0);

    RunFor(0.5f);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(chest.GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(chest.UiBlock->Image->AssetName, "Open");

    // Deactivating the object puts the first sprite back.
    chest.GetObject().SetActive(false);
    EXPECT_EQ(chest.UiBlock->Image->AssetName, "Closed");
}
