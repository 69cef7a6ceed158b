#pragma once

#include "engine/services/DesktopBridge.h"

#include <set>
#include <string>
#include <vector>

namespace Testing {

/// A device with a motor that writes down its method calls: `NativeBridge::Install<RecordingBridge>()`.
class RecordingBridge final : public Engine::DesktopBridge {
public:
    /// As "createOneShot(75, 120)", "vibrate(effect)", "vibrate([30, 140], -1)", "getSystemService(vibrator)".
    std::vector<std::string> Calls;
    /// The classes, fields and methods, by name, that answer nothing.
    std::set<std::string, std::less<>> Missing;

    Engine::NativeHandle FindClass(std::string_view name) override;
    Engine::NativeValue GetStatic(Engine::NativeHandle type, std::string_view field) override;
    Engine::NativeValue CallStatic(Engine::NativeHandle type, std::string_view method,
                                   const Arguments& arguments) override;
    Engine::NativeValue Call(Engine::NativeHandle object, std::string_view method, const Arguments& arguments) override;

private:
    void Record(std::string_view method, const Arguments& arguments);
};

} // namespace Testing
