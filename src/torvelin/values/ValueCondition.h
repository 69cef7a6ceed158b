#pragma once

#include "engine/core/EnumNames.h"

namespace Torvelin {

class RefValue;

enum class NumberValueComparisonRule { LessThan, LessOrEqual, EqualTo, GreaterOrEqual, GreaterThan };
ENGINE_ENUM_NAMES(NumberValueComparisonRule, LessThan, LessOrEqual, EqualTo, GreaterOrEqual, GreaterThan)

enum class BoolValueComparisonRule { True, False };
ENGINE_ENUM_NAMES(BoolValueComparisonRule, True, False)

bool Compare(int left, NumberValueComparisonRule rule, int right);
/// EqualTo is approximate.
bool Compare(float left, NumberValueComparisonRule rule, float right);

/// The optional test on a shared value that event listeners and value observers put before their response.
class ValueCondition {
public:
    RefValue* Reference = nullptr;
    bool HasCondition = false;
    NumberValueComparisonRule ResponseIfNumberComparison = NumberValueComparisonRule::LessThan;
    // Only the constant of Reference's own kind counts.
    BoolValueComparisonRule CompareToValueBool = BoolValueComparisonRule::True;
    float CompareToValueFloat = 0.0f;
    float CompareToValueFloat01 = 0.0f;
    int CompareToValueInt = 0;

    virtual int ValueToBeComparedInt() const { return CompareToValueInt; }
    virtual float ValueToBeComparedFloat() const { return CompareToValueFloat; }
    virtual float ValueToBeComparedFloat01() const { return CompareToValueFloat01; }
    virtual bool ValueToBeComparedBool() const { return CompareToValueBool == BoolValueComparisonRule::True; }

protected:
    ~ValueCondition() = default;

    /// Also true without a condition, and for a Reference that is missing or neither a number nor a flag.
    bool ConditionHolds() const;
};

} // namespace Torvelin
