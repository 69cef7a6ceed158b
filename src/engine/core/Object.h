#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Thrown by an operation that needs an object or asset that is missing or gone.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(std::string_view what);
};

/// Returns `*pointer`, or throws a MissingObjectError that names `what`.
template <class T>
T& Require(T* pointer, std::string_view what)
{
    if (pointer == nullptr) {
        throw MissingObjectError(what);
    }
    return *pointer;
}

/// The identity of an Object: a slot, and the generation the slot had while the object lived.
class Handle {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    static const std::uint32_t* _generations;

    // Slot 0 is never handed out, and never has generation 0.
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything whose end others must notice: the target of a Ref, the owner of a subscription or a tween.
/// Main thread only. A copy is a new object with an identity of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return _handle; }
    /// What logs call this object; empty when it has no name.
    virtual std::string Describe() const { return {}; }

protected:
    /// Makes every handle report the object gone, ahead of the destructor.
    void Retire();

private:
    Handle _handle;
};

} // namespace Engine
