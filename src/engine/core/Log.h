#pragma once

#include "engine/core/Object.h"

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log: plain lines on standard error. `context` is the object a line is about. Any thread may write.
namespace Log {

void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);

} // namespace Log

/// Takes the log's lines for as long as it lives, in place of the sink before it.
class LogSink {
public:
    /// `context` describes the line's object, and is empty without one.
    using Writer = std::function<void(LogLevel level, std::string_view message, std::string_view context)>;

    explicit LogSink(Writer writer);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

    /// What the log does with a line when no sink lives.
    static void WriteToConsole(LogLevel level, std::string_view message, std::string_view context);

private:
    Writer _previous;
};

/// Runs one callback of the frame loop. An exception is logged against `context` and goes no further.
template <class Callback>
void Guarded(const Object* context, Callback&& callback)
{
    const Handle handle = context ? context->GetHandle() : Handle();
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(error.what(), handle.IsAlive() ? context : nullptr);
    }
}

} // namespace Engine
