#pragma once

#include "engine/core/Vector.h"
#include "torvelin/values/RefValue.h"

namespace Engine {
class Transform;
}

// Every operation here notifies once. A SetToAnotherRef that is given a kind it cannot read keeps its own value.
namespace Torvelin {

/// A shared flag.
class BoolRef : public TypedRefValue<bool> {
public:
    using TypedRefValue::TypedRefValue;

    void Toggle() { SetValue(!_value); }
    void SetToAnotherRef(const BoolRef& other) { SetValue(other.Value()); }
};

/// A shared whole number.
class IntRef : public TypedRefValue<int> {
public:
    using TypedRefValue::TypedRefValue;

    void MathAdd(int amount);
    void MathSubtract(int amount);
    /// Truncates. An infinite result stores the smallest int.
    void MathMultiply(float amount);
    /// Rounds halves to even. An infinite result stores the smallest int, and 0 / 0 stores 0.
    void MathDivide(float amount);
    /// Reads an IntRef, or truncates either float kind.
    void SetToAnotherRef(const RefValue* other);
};

/// What the two float kinds share; cast to this to accept either.
class FloatRefBase : public TypedRefValue<float> {
public:
    using TypedRefValue::TypedRefValue;

    void MathAdd(float amount) { SetValue(_value + amount); }
    void MathSubtract(float amount) { SetValue(_value - amount); }
    void MathMultiply(float amount) { SetValue(_value * amount); }
    void MathDivide(float amount) { SetValue(_value / amount); }
    /// Reads either float kind.
    void SetToAnotherRef(const RefValue* other);
};

/// A shared number.
class FloatRef : public FloatRefBase {
public:
    using FloatRefBase::FloatRefBase;
};

/// A shared fraction, held to 0..1.
class Float01Ref : public FloatRefBase {
public:
    explicit Float01Ref(float value = 0.0f) : FloatRefBase(Engine::Clamp01(value)) {}

    void SetValue(float value) override { FloatRefBase::SetValue(Engine::Clamp01(value)); }
};

/// A shared text.
class StringRef : public TypedRefValue<std::string> {
public:
    using TypedRefValue::TypedRefValue;

    void SetToAnotherRef(const StringRef& other) { SetValue(other.Value()); }
};

/// A shared reference to a scene object's transform.
class TransformRef : public TypedRefValue<Engine::Ref<Engine::Transform>> {
public:
    using TypedRefValue::TypedRefValue;

    void SetToNull() { SetValue(nullptr); }
    void SetToAnotherRef(const TransformRef& other) { SetValue(other.Value()); }
};

/// A shared 2-D vector.
class Vector2Ref : public TypedRefValue<Engine::Vector2> {
public:
    using TypedRefValue::TypedRefValue;

    /// Reads either vector kind, dropping z.
    void SetToAnotherRef(const RefValue* other);
};

/// A shared 3-D vector.
class Vector3Ref : public TypedRefValue<Engine::Vector3> {
public:
    using TypedRefValue::TypedRefValue;

    /// Reads either vector kind; a Vector2Ref gives z = 0.
    void SetToAnotherRef(const RefValue* other);
};

} // namespace Torvelin
