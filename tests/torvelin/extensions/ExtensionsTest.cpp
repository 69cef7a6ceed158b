/*
 * Pins the edge cases of the small helpers for vectors, layer masks and colours, which need no
 * engine set up around them.
 */
#include "torvelin/extensions/ColorExtensions.h"
#include "torvelin/extensions/LayerMaskExtensions.h"
#include "torvelin/extensions/Vector3Extensions.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Torvelin;

namespace {

TEST(ExtensionsTest, ADirectionBetweenPointsTooCloseToTellApartIsZero)
{
    EXPECT_EQ(Vector3Extensions::DirectionTo({1, 2, 3}, {1, 2, 3}), Vector3());
    // These points differ by about 0.000005, too little for a reliable direction. Four units
    // apart, as below, the result has length 1.
    EXPECT_EQ(Vector3Extensions::DirectionTo({1, 2, 3}, {1, 2, 3.000005f}), Vector3());
    EXPECT_EQ(Vector3Extensions::DirectionTo({1, 2, 3}, {1, 2, 7}), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3Extensions::ToVector2({1, 2, 3}, VectorPlane::XZ), (Vector2{1, 3}));
    EXPECT_EQ(Vector3Extensions::ToVector2({1, 2, 3}, VectorPlane::XY), (Vector2{1, 2}));
}

TEST(ExtensionsTest, LayerNumbersWrapAtThirtyTwo)
{
    const LayerMask second = LayerMask::Of(1);
    // 33 wraps to 1, the layer in the mask, and 32 wraps to 0, which is not in it.
    EXPECT_TRUE(LayerMaskExtensions::Contains(second, 33));
    EXPECT_FALSE(LayerMaskExtensions::Contains(second, 32));
}

TEST(ExtensionsTest, FromFourStepsLighterEveryColourHasBlendedFullyToWhite)
{
    // Two unlike colours must come out equal, including their differing alpha. At three steps they
    // can still be told apart.
    for (const float shade : {4.0f, 6.0f}) {
        EXPECT_EQ(ColorExtensions::GetShadedColor({0.2f, 0.6f, 0.1f, 0.5f}, shade),
                  ColorExtensions::GetShadedColor({0.9f, 0.0f, 0.4f, 1.0f}, shade));
    }
    EXPECT_NE(ColorExtensions::GetShadedColor({0.2f, 0.6f, 0.1f, 0.5f}, 3.0f),
              ColorExtensions::GetShadedColor({0.9f, 0.0f, 0.4f, 1.0f}, 3.0f));
}

} // namespace
