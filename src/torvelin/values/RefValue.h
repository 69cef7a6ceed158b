#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"

namespace Torvelin {

/// A shared value that several objects watch without knowing each other. It lives in memory only.
class RefValue : public Engine::Asset {
public:
    using ValueChanged = Engine::Signal<>;

    /// Fires inside every write, also one that changes nothing.
    ValueChanged OnValueChanged;

    /// Notifies without a write; for a payload that was changed in place.
    void ValueHasChanged() const { OnValueChanged.Invoke(); }
};

/// A shared value of one type. A new kind is a line:
///     class StringRef : public TypedRefValue<std::string> { using TypedRefValue::TypedRefValue; };
template <class T>
class TypedRefValue : public RefValue {
public:
    TypedRefValue() = default;
    /// `value` is the authored one, held when the application starts.
    explicit TypedRefValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    virtual void SetValue(T value)
    {
        _value = std::move(value);
        ValueHasChanged();
    }

protected:
    T _value{};
};

} // namespace Torvelin
