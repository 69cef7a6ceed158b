#pragma once

#include "engine/services/NativeBridge.h"

namespace Engine {

/// The native bridge's local form: it answers as a recent Android device without a vibration motor.
class DesktopBridge : public NativeBridge {
public:
    int ApiLevel = 33;

    NativeHandle FindClass(std::string_view name) override;
    NativeValue GetStatic(NativeHandle type, std::string_view field) override;
    NativeValue CallStatic(NativeHandle type, std::string_view method, const Arguments& arguments) override;
    NativeValue Call(NativeHandle object, std::string_view method, const Arguments& arguments) override;

protected:
    // All that this device has.
    static constexpr NativeHandle PLAYER{1};
    static constexpr NativeHandle VERSION{2};
    static constexpr NativeHandle EFFECT_CLASS{3};
    static constexpr NativeHandle ACTIVITY{4};
    static constexpr NativeHandle VIBRATOR{5};
    static constexpr NativeHandle EFFECT{6};
};

} // namespace Engine
