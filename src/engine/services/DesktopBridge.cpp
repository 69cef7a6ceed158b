/*
 * Answers a small set of Android class, field and method names with fixed handles and values, so
 * that calls meant for the Java side get a reply on the desktop. Names outside that set get an
 * empty handle or value, not an error.
 */
#include "engine/services/DesktopBridge.h"

namespace Engine {

std::unique_ptr<NativeBridge> NativeBridge::MakeLocal() { return std::make_unique<DesktopBridge>(); }

NativeHandle DesktopBridge::FindClass(std::string_view name)
{
    if (name == PLAYER_CLASS) {
        return PLAYER;
    }
    if (name == "android.os.Build$VERSION") {
        return VERSION;
    }
    return name == "android.os.VibrationEffect" ? EFFECT_CLASS : NativeHandle();
}

NativeValue DesktopBridge::GetStatic(NativeHandle type, std::string_view field)
{
    if (type == PLAYER && field == "currentActivity") {
        return ACTIVITY;
    }
    if (type == VERSION && field == "SDK_INT") {
        return ApiLevel;
    }
    return {};
}

NativeValue DesktopBridge::CallStatic(NativeHandle type, std::string_view method, const Arguments& /*arguments*/)
{
    if (type == EFFECT_CLASS && (method == "createOneShot" || method == "createWaveform")) {
        return EFFECT;
    }
    return {};
}

NativeValue DesktopBridge::Call(NativeHandle object, std::string_view method, const Arguments& arguments)
{
    // The count is tested before the first argument is read. The activity that GetStatic hands out
    // leads here to the vibrator.
    if (object == ACTIVITY && method == "getSystemService" && arguments.size() == 1 &&
        arguments[0].As<std::string>() == "vibrator") {
        return VIBRATOR;
    }
    if (object == VIBRATOR && (method == "hasVibrator" || method == "hasAmplitudeControl")) {
        // Reports no vibrator and no amplitude control, though the service itself is found.
        return false;
    }
    return {};
}

} // namespace Engine
