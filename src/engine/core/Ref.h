#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

/// A weak handle: false once its target is destroyed, and dereferencing it then throws a MissingObjectError.
/// `T` may be incomplete, and may be an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Handle handle) : _target(target), _handle(target ? handle : Handle()) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U& target)
        : _target(&target), _handle(target.GetHandle())
    {
    }

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U* target)
        : _target(target), _handle(target ? target->GetHandle() : Handle())
    {
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.GetHandle())
    {
    }

    /// Null when empty or gone.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!_handle.IsAlive()) {
            ThrowMissingObject(typeid(T*));
        }
        return *_target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return {dynamic_cast<U*>(Get()), _handle};
    }

    /// All empty and gone references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _handle == other.GetHandle() || (!*this && !other);
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _handle;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;

} // namespace Engine
