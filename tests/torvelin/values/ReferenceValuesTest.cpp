/*
 * Checks what the shared value objects hold after arithmetic, copies and comparisons, and whom
 * they tell about it. Most tests keep their values on the stack and read them straight back. The
 * last one adds its values as assets and listens through a ValueObserver, so there the order of
 * writes, frames and disabling is itself under test.
 */
#include "torvelin/values/ReferenceValues.h"

#include "support/EngineTest.h"
#include "torvelin/values/ValueObserver.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using ReferenceValuesTest = Testing::EngineTest;
using Rule = NumberValueComparisonRule;

// Products are cut toward zero: 5 * 1.5 = 7.5 gives 7, and -7.5 gives -7. Quotients round halves
// to the even neighbour: 5 / 2 = 2.5 gives 2, while 7 / 2 = 3.5 gives 4. Division by zero must not
// trap either: 7 / 0 is expected as MIN_INT and 0 / 0 as 0.
TEST_F(ReferenceValuesTest, IntArithmeticTruncatesProductsAndRoundsQuotientsToEven)
{
    const struct {
        int Start;
        void (IntRef::*Operation)(float);
        float Amount;
        int Expected;
    } cases[] = {
        {5, &IntRef::MathMultiply, 1.5f, 7}, {-5, &IntRef::MathMultiply, 1.5f, -7}, {5, &IntRef::MathDivide, 2, 2},
        {7, &IntRef::MathDivide, 2, 4},      {7, &IntRef::MathDivide, 0, MIN_INT},  {0, &IntRef::MathDivide, 0, 0},
    };
    for (const auto& c : cases) {
        IntRef value(c.Start);
        (value.*c.Operation)(c.Amount);
        EXPECT_EQ(value.Value(), c.Expected) << c.Start << " with " << c.Amount;
    }
}

TEST_F(ReferenceValuesTest, EveryWriteNotifiesEvenWhenNothingChanges)
{
    IntRef value(3);
    const BoolRef unreadable(true);
    int notices = 0;
    value.OnValueChanged.Connect(*this, [&] { ++notices; });

    // The same number, a reference of a kind that does not convert, and null: the value stays 3,
    // yet each write counts as a notice.
    value.SetValue(3);
    value.SetToAnotherRef(&unreadable);
    value.SetToAnotherRef(nullptr);

    EXPECT_EQ(value.Value(), 3);
    EXPECT_EQ(notices, 3);
}

TEST_F(ReferenceValuesTest, CopiesConvertBetweenKindsAndFractionsStayInRange)
{
    const FloatRef number(-2.9f);
    IntRef whole;
    // The copy drops the fraction toward zero; rounding down would give -3.
    whole.SetToAnotherRef(&number);
    EXPECT_EQ(whole.Value(), -2);

    Float01Ref fraction(0.8f);
    // 0.8 + 0.5 = 1.3 is held at 1, and the copied -2.9 below at 0.
    fraction.MathAdd(0.5f);
    EXPECT_EQ(fraction.Value(), 1.0f);
    fraction.SetToAnotherRef(&number);
    EXPECT_EQ(fraction.Value(), 0.0f);

    const Vector2Ref flat({1, 2});
    Vector3Ref spatial({7, 8, 9});
    // The missing third part is written as 0, so the old 9 does not survive.
    spatial.SetToAnotherRef(&flat);
    EXPECT_EQ(spatial.Value(), Vector3(1, 2, 0));
}

TEST_F(ReferenceValuesTest, EachRuleHoldsBelowAtOrAboveTheComparedNumber)
{
    const std::pair<Rule, std::string> cases[] = {{Rule::LessThan, "<"},
                                                  {Rule::LessOrEqual, "<="},
                                                  {Rule::EqualTo, "="},
                                                  {Rule::GreaterOrEqual, "=>"},
                                                  {Rule::GreaterThan, ">"}};
    for (const auto& [rule, expected] : cases) {
        std::string holds;
        for (int left = 0; left < 3; ++left) {
            // The index of the sign is the left number: 0 is below 1, 1 equals it and 2 is above.
            // Signs come in that order, which is why "greater or equal" reads "=>".
            holds.append(Compare(left, rule, 1) ? 1 : 0, "<=>"[left]);
        }
        EXPECT_EQ(holds, expected);
    }
    EXPECT_TRUE(Compare(0.5f, Rule::EqualTo, 0.5000002f));
    EXPECT_FALSE(Compare(0.5f, Rule::EqualTo, 0.50001f));
}

TEST_F(ReferenceValuesTest, AnObserverAnswersAfterItsFirstFrameWhileEnabledAndWhileItsConditionHolds)
{
    auto& value = Assets::Add<IntRef>("Value");
    auto& threshold = Assets::Add<IntRef>("Threshold", 5);
    std::vector<int> answered;
    auto& observer = Make<ValueObserver>([&](ValueObserver& o) {
        o.Reference = &value;
        o.HasCondition = true;
        o.ResponseIfNumberComparison = Rule::GreaterOrEqual;
        o.UsingRefValueForComparison = true;
        o.CompareToValueIntRef = &threshold;
        o.OnReferenceChanged.Connect(*this, [&] { answered.push_back(value.Value()); });
    });

    // 9 passes the threshold of 5 but comes before the first frame, so it goes unanswered. After
    // the step, 4 fails and 5 passes. Lowering the threshold to 2 answers nothing by itself, but
    // lets 3 pass. 8 comes after disabling.
    value.SetValue(9);
    Step();
    value.SetValue(4);
    value.SetValue(5);
    threshold.SetValue(2);
    value.SetValue(3);
    observer.SetEnabled(false);
    value.SetValue(8);

    EXPECT_EQ(answered, (std::vector{5, 3}));
}

} // namespace
