/*
 * Does the arithmetic of the shared whole number and copies values between kinds. The arithmetic
 * goes through SetValue, which stores and notifies in one step. Most copies write _value
 * themselves and notify once at the end, so even a null source causes a notification.
 */
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void IntRef::MathAdd(int amount) { SetValue(SaturatingAdd(_value, amount)); }

void IntRef::MathSubtract(int amount) { SetValue(SaturatingSubtract(_value, amount)); }

void IntRef::MathMultiply(float amount)
{
    // A float holds whole numbers exactly only up to 16777216, so 16777217 times 1 gives 16777216.
    const float product = static_cast<float>(_value) * amount;
    SetValue(std::isinf(product) ? MIN_INT : TruncateToInt(product));
}

void IntRef::MathDivide(float amount)
{
    const float quotient = static_cast<float>(_value) / amount;
    // 5 / 2 gives 2 and 7 / 2 gives 4.
    SetValue(std::isinf(quotient) ? MIN_INT : RoundToInt(quotient));
}

void IntRef::SetToAnotherRef(const RefValue* other)
{
    if (const auto* whole = dynamic_cast<const IntRef*>(other)) {
        _value = whole->Value();
    } else if (const auto* number = dynamic_cast<const FloatRefBase*>(other)) {
        _value = TruncateToInt(number->Value());
    }
    ValueHasChanged();
}

void FloatRefBase::SetToAnotherRef(const RefValue* other)
{
    const auto* number = dynamic_cast<const FloatRefBase*>(other);
    // Goes through the virtual SetValue so that a Float01Ref clamps what it copies: 1.5 is stored
    // as 1.
    SetValue(number ? number->Value() : _value);
}

void Vector2Ref::SetToAnotherRef(const RefValue* other)
{
    if (const auto* flat = dynamic_cast<const Vector2Ref*>(other)) {
        _value = flat->Value();
    } else if (const auto* spatial = dynamic_cast<const Vector3Ref*>(other)) {
        _value = {spatial->Value().X, spatial->Value().Y};
    }
    ValueHasChanged();
}

void Vector3Ref::SetToAnotherRef(const RefValue* other)
{
    if (const auto* spatial = dynamic_cast<const Vector3Ref*>(other)) {
        _value = spatial->Value();
    } else if (const auto* flat = dynamic_cast<const Vector2Ref*>(other)) {
        _value = {flat->Value().X, flat->Value().Y, 0.0f};
    }
    ValueHasChanged();
}

} // namespace Torvelin
