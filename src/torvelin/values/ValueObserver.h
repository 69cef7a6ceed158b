#pragma once

#include "engine/scene/Component.h"
#include "torvelin/values/ReferenceValues.h"
#include "torvelin/values/ValueCondition.h"

namespace Torvelin {

/// Answers the changes of a shared value, the required Reference, with a wired response.
class ValueObserver final : public Engine::Component, public ValueCondition {
public:
    bool WaitUntilStart = true;              ///< Ignores changes until the end of the frame in which it starts.
    bool UsingRefValueForComparison = false; ///< Compares with the four values below in place of the constants.
    BoolRef* CompareToValueBoolRef = nullptr;
    FloatRef* CompareToValueFloatRef = nullptr;
    Float01Ref* CompareToValueFloat01Ref = nullptr;
    IntRef* CompareToValueIntRef = nullptr;
    Engine::Signal<> OnReferenceChanged;

    void ResponseToValueChange();
    bool UseRefValueForComparison() const { return UsingRefValueForComparison; }
    void ToggleRefValueComparison() { UsingRefValueForComparison = !UsingRefValueForComparison; }

    int ValueToBeComparedInt() const override;
    float ValueToBeComparedFloat() const override;
    float ValueToBeComparedFloat01() const override;
    bool ValueToBeComparedBool() const override;

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    Engine::Routine ActivateAtEndOfFrame();
    template <class T>
    T Compared(const TypedRefValue<T>* shared, T constant) const;

    bool _isActive = false;
};

} // namespace Torvelin
