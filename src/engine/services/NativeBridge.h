#pragma once

#include "engine/services/Service.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A class or an object on the platform's side; false when there is none.
struct NativeHandle {
    int Id = 0;

    explicit operator bool() const { return Id != 0; }
    bool operator==(const NativeHandle&) const = default;
};

/// An argument or an answer that crosses the bridge.
struct NativeValue
    : std::variant<std::monostate, bool, int, std::int64_t, std::string, std::vector<std::int64_t>, NativeHandle> {
    using variant::variant;

    /// The value when it is a `T`; otherwise false, 0 or no handle.
    template <class T>
    T As() const
    {
        const T* value = std::get_if<T>(this);
        return value ? *value : T();
    }
};

/// Reaches the classes of the Android side by name.
class NativeBridge : public Service<NativeBridge> {
public:
    using Arguments = std::vector<NativeValue>;

    /// The engine's own class on that side; its static field "currentActivity" holds the running activity.
    static constexpr std::string_view PLAYER_CLASS = "engine.host.Player";

    static std::unique_ptr<NativeBridge> MakeLocal();

    /// No handle when the class cannot be reached.
    virtual NativeHandle FindClass(std::string_view name) = 0;
    virtual NativeValue GetStatic(NativeHandle type, std::string_view field) = 0;
    virtual NativeValue CallStatic(NativeHandle type, std::string_view method, const Arguments& arguments) = 0;
    virtual NativeValue Call(NativeHandle object, std::string_view method, const Arguments& arguments) = 0;
};

} // namespace Engine
