/*
 * Passes the changes of a shared value on while the component is enabled. A change must find
 * _isActive set and then satisfy ConditionHolds, which calls back into the overrides here for the
 * value to compare with.
 */
#include "torvelin/values/ValueObserver.h"

using namespace Engine;

namespace Torvelin {

// While the flag is off, changes are dropped and not kept for later.
void ValueObserver::Created() { _isActive = !WaitUntilStart; }

void ValueObserver::Enabled()
{
    Require(Reference, "Reference").OnValueChanged.Connect(*this, &ValueObserver::ResponseToValueChange);
}

void ValueObserver::Started()
{
    if (WaitUntilStart) {
        StartRoutine(ActivateAtEndOfFrame());
    }
}

void ValueObserver::Disabled()
{
    if (Reference) {
        Reference->OnValueChanged.Disconnect(*this, &ValueObserver::ResponseToValueChange);
    }
}

Routine ValueObserver::ActivateAtEndOfFrame()
{
    co_await EndOfFrame();
    _isActive = true;
}

void ValueObserver::ResponseToValueChange()
{
    if (_isActive && ConditionHolds()) {
        OnReferenceChanged.Invoke();
    }
}

template <class T>
T ValueObserver::Compared(const TypedRefValue<T>* shared, T constant) const
{
    // The shared value is read anew at each comparison, but its own changes trigger nothing, since
    // only Reference is connected.
    return UsingRefValueForComparison ? Require(shared, "the value to compare with").Value() : constant;
}

int ValueObserver::ValueToBeComparedInt() const { return Compared(CompareToValueIntRef, CompareToValueInt); }

float ValueObserver::ValueToBeComparedFloat() const { return Compared(CompareToValueFloatRef, CompareToValueFloat); }

float ValueObserver::ValueToBeComparedFloat01() const
{
    return Compared(CompareToValueFloat01Ref, CompareToValueFloat01);
}

bool ValueObserver::ValueToBeComparedBool() const
{
    return Compared(CompareToValueBoolRef, ValueCondition::ValueToBeComparedBool());
}

} // namespace Torvelin
