/*
 * Checks the text that value displays write into the TextBlock on their own object. Each test adds
 * that block and sets the references inside the Make callback, then reads the block's text back.
 */
#include "torvelin/values/ValueTexts.h"

#include "engine/ui/TextBlock.h"
#include "support/EngineTest.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using ValueTextsTest = Testing::EngineTest;

TEST_F(ValueTextsTest, APercentageReadsAFloatAsPercentAndAFractionAsAShare)
{
    const std::tuple<RefValue*, int, const char*> cases[] = {
        {&Assets::Add<FloatRef>("Half", 50.0f), 0, "50%"},
        {&Assets::Add<Float01Ref>("Eighth", 0.125f), 1, "12.5%"},
        {&Assets::Add<FloatRef>("Loss", -1250.0f), 0, "-1,250%"},
        {&Assets::Add<IntRef>("Count", 7), 0, "0%"},
    };
    for (const auto& [value, decimals, expected] : cases) {
        const auto& text = Make<PercentageText>([&](PercentageText& t) {
            t.GetObject().Add<TextBlock>();
            t.Reference = value;
            t.DecimalPlaces = decimals;
        });
        EXPECT_EQ(text.GetComponent<TextBlock>()->Text(), expected);
    }
    EXPECT_TRUE(TakeError("RefValue Count is not a valid type for PercentageText"));
}

TEST_F(ValueTextsTest, ATextJoinsItsElementsAndFollowsOnlyThoseThatAskForIt)
{
    auto& level = Assets::Add<IntRef>("Level", 6);
    auto& speed = Assets::Add<FloatRef>("Speed", 9.96f);
    const auto& text = Make<RefValueText>([&](RefValueText& t) {
        t.GetObject().Add<TextBlock>();
        t.Elements = {{.Prefix = "Lv ", .Reference = &level, .Suffix = ": ", .AutoUpdate = true},
                      {.Prefix = "x", .Reference = &speed, .Suffix = "!"}};
    });
    Step();

    level.SetValue(7);
    // Speed has no AutoUpdate, so this write leaves the text alone. Level's write came first and
    // rebuilt the text while speed was still 9.96, which one decimal shows as 10.0.
    speed.SetValue(1);

    EXPECT_EQ(text.GetComponent<TextBlock>()->Text(), "Lv 7: x10.0!");
}

} // namespace
