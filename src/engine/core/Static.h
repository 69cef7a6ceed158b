#pragma once

namespace Engine {

/// The bookkeeping that lets the application release every Static.
class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

    /// Destroys every value, the last created first. The application calls it as it ends.
    static void ReleaseAll();

protected:
    constexpr StaticBase() = default;

    void Adopt(void* value, void (*destroy)(void*));

    void* _value = nullptr;
};

/// Static state that belongs to the running application: value-initialised on first use and destroyed with the
/// application, so a relaunch in the same process starts afresh. All mutable statics are declared this way:
///     static inline Engine::Static<Engine::Signal<bool>> OnCoinBalanceChange;
template <class T>
class Static : public StaticBase {
public:
    constexpr Static() = default;

    T& operator*()
    {
        if (_value == nullptr) {
            Adopt(new T(), [](void* value) { delete static_cast<T*>(value); });
        }
        return *static_cast<T*>(_value);
    }

    T* operator->() { return &**this; }
    /// The value, or null when nothing has used it yet.
    T* IfCreated() const { return static_cast<T*>(_value); }
};

} // namespace Engine
