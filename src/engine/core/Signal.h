#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

/// The subscriber list behind every Signal, kept free of argument types so that it is compiled once.
class SignalBase {
public:
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    SignalBase(SignalBase&&) noexcept = default;
    SignalBase& operator=(SignalBase&&) noexcept = default;

    /// Ends every subscription of `owner`.
    void Disconnect(const Object& owner);
    /// Ends every subscription.
    void Clear();
    bool HasSubscribers() const;

protected:
    /// The bytes of a member function pointer; all zero for any other callable.
    using MethodId = std::array<std::byte, 2 * sizeof(void*)>;
    using Callback = std::function<void(void* arguments)>;

    SignalBase() = default;
    ~SignalBase();

    void Add(Handle owner, MethodId method, Callback callback);
    void Remove(Handle owner, MethodId method);
    void Fire(void* arguments) const;

    template <class Method>
    static MethodId IdOf(Method method)
    {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(Method));
        return id;
    }

private:
    struct Subscribers;

    std::shared_ptr<Subscribers> _subscribers;
};

/// A notification or wired event. Subscribers are called in the order they came; each ends with its owner.
/// A handler takes all of the arguments or none. One added while the signal fires hears the next firing; one removed
/// is not called any more.
template <class... Args>
class Signal : public SignalBase {
public:
    using SignalBase::Disconnect;

    /// `handler` is a member function of `owner`, or any callable.
    template <std::derived_from<Object> Owner, class Handler>
    void Connect(Owner& owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto call = [&owner, handler](Args... args) {
                if constexpr (std::is_invocable_v<Handler, Owner&, Args&...>) {
                    (owner.*handler)(args...);
                } else {
                    (owner.*handler)();
                }
            };
            Add(owner.GetHandle(), IdOf(handler), Unpacking(call));
        } else {
            Add(owner.GetHandle(), {}, Unpacking(std::move(handler)));
        }
    }

    /// Ends the latest subscription of this very member function, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Disconnect(const Object& owner, Method method) { Remove(owner.GetHandle(), IdOf(method)); }

    void Invoke(Args... args) const
    {
        std::tuple<Args&...> arguments(args...);
        Fire(&arguments);
    }

private:
    template <class Handler>
    static Callback Unpacking(Handler handler)
    {
        return [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Handler&, Args&...>) {
                std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
            } else {
                handler();
            }
        };
    }
};

} // namespace Engine
