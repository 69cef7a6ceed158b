/*
 * Decides whether a shared value passes an optional test. ConditionHolds finds the kind of
 * Reference by casting, asks the matching virtual getter for the other operand, which a derived
 * class may replace, and hands numbers to Compare.
 */
#include "torvelin/values/ValueCondition.h"

#include "torvelin/values/ReferenceValues.h"

namespace Torvelin {

namespace {

// The caller decides equality, because ints compare exactly and floats approximately. The other
// rules stay exact, so a float a hair above the right one can pass EqualTo and still fail
// LessOrEqual.
template <class Number>
bool Holds(Number left, NumberValueComparisonRule rule, Number right, bool areEqual)
{
    switch (rule) {
    case NumberValueComparisonRule::LessThan:
        return left < right;
    case NumberValueComparisonRule::LessOrEqual:
        return left <= right;
    case NumberValueComparisonRule::EqualTo:
        return areEqual;
    case NumberValueComparisonRule::GreaterOrEqual:
        return left >= right;
    case NumberValueComparisonRule::GreaterThan:
        return left > right;
    }
    return false;
}

} // namespace

bool Compare(int left, NumberValueComparisonRule rule, int right) { return Holds(left, rule, right, left == right); }

bool Compare(float left, NumberValueComparisonRule rule, float right)
{
    return Holds(left, rule, right, Engine::Approximately(left, right));
}

bool ValueCondition::ConditionHolds() const
{
    if (!HasCondition) {
        return true;
    }
    if (const auto* whole = dynamic_cast<const IntRef*>(Reference)) {
        return Compare(whole->Value(), ResponseIfNumberComparison, ValueToBeComparedInt());
    }
    if (const auto* number = dynamic_cast<const FloatRef*>(Reference)) {
        return Compare(number->Value(), ResponseIfNumberComparison, ValueToBeComparedFloat());
    }
    // FloatRef and Float01Ref are siblings, so neither cast catches the other's kind and each gets
    // its own constant.
    if (const auto* fraction = dynamic_cast<const Float01Ref*>(Reference)) {
        return Compare(fraction->Value(), ResponseIfNumberComparison, ValueToBeComparedFloat01());
    }
    if (const auto* flag = dynamic_cast<const BoolRef*>(Reference)) {
        return flag->Value() == ValueToBeComparedBool();
    }
    return true;
}

} // namespace Torvelin
