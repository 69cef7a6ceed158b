/*
 * Three log calls pass on to the engine's log only when a compile-time constant is true.
 */
#include "torvelin/debug/EditorDebug.h"

#include "engine/core/Log.h"

namespace Torvelin::EditorDebug {

namespace {

#ifdef TORVELIN_EDITOR_LOG
constexpr bool IS_WRITING = true;
#else
constexpr bool IS_WRITING = false;
#endif

} // namespace

void Log(std::string_view message, const Engine::Object* context)
{
    // Both builds compile the call, so it cannot break unnoticed in the silent one. Callers still
    // pay for building the message.
    if (IS_WRITING) {
        Engine::Log::Info(message, context);
    }
}

void LogWarning(std::string_view message, const Engine::Object* context)
{
    if (IS_WRITING) {
        Engine::Log::Warning(message, context);
    }
}

void LogError(std::string_view message, const Engine::Object* context)
{
    if (IS_WRITING) {
        Engine::Log::Error(message, context);
    }
}

} // namespace Torvelin::EditorDebug
