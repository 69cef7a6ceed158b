/*
 * Passes native calls on to the desktop bridge, but first writes them down as text and lets a test
 * make chosen names answer nothing. Lookups of classes and static fields are filtered without
 * being recorded. Method calls are recorded before the filter, so a call to a missing method still
 * shows up in `Calls`.
 */
#include "support/RecordingBridge.h"

using namespace Engine;

namespace Testing {

namespace {

// Puts ", " between the descriptions; an empty list gives an empty text, so a call without
// arguments reads "name()".
template <class Items, class Describe>
std::string Join(const Items& items, Describe describe)
{
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : ", ") + describe(item);
    }
    return text;
}

} // namespace

NativeHandle RecordingBridge::FindClass(std::string_view name)
{
    return Missing.contains(name) ? NativeHandle() : DesktopBridge::FindClass(name);
}

NativeValue RecordingBridge::GetStatic(NativeHandle type, std::string_view field)
{
    return Missing.contains(field) ? NativeValue() : DesktopBridge::GetStatic(type, field);
}

NativeValue RecordingBridge::CallStatic(NativeHandle type, std::string_view method, const Arguments& arguments)
{
    Record(method, arguments);
    return Missing.contains(method) ? NativeValue() : DesktopBridge::CallStatic(type, method, arguments);
}

NativeValue RecordingBridge::Call(NativeHandle object, std::string_view method, const Arguments& arguments)
{
    Record(method, arguments);
    if (Missing.contains(method)) {
        return {};
    }
    // The vibrator says yes to questions such as "hasVibrator". The check for missing names comes
    // first, so a test can still take such an ability away.
    if (object == VIBRATOR && method.starts_with("has")) {
        return true;
    }
    return DesktopBridge::Call(object, method, arguments);
}

void RecordingBridge::Record(std::string_view method, const Arguments& arguments)
{
    const auto describe = [](const NativeValue& value) -> std::string {
        if (const auto* list = std::get_if<std::vector<std::int64_t>>(&value)) {
            return "[" + Join(*list, [](std::int64_t number) { return std::to_string(number); }) + "]";
        }
        if (const auto* handle = std::get_if<NativeHandle>(&value)) {
            return *handle == EFFECT ? "effect" : "object";
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            return *text;
        }
        // One of the two integer types is held, and the sum gives its value as long as `As` yields
        // zero for the other.
        return std::to_string(value.As<int>() + value.As<std::int64_t>());
    };
    Calls.push_back(std::string(method) + "(" + Join(arguments, describe) + ")");
}

} // namespace Testing
