/*
 * Sends log lines to one process-wide writer, guarded by a mutex. A LogSink swaps its own writer
 * in and keeps the former one, which its destructor puts back; sinks must therefore end in the
 * reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {

namespace {

struct LogState {
    // Recursive, so that a writer may itself log on the same thread without a deadlock.
    std::recursive_mutex Mutex;
    LogSink::Writer Writer = &LogSink::WriteToConsole;
};

LogState& State()
{
    // Built on first use, so logging also works while other static objects are being initialized.
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message, const Object* context)
{
    // Describes the object before taking the lock, so other threads need not wait for it.
    const std::string description = context ? context->Describe() : std::string();
    const std::scoped_lock lock(State().Mutex);
    State().Writer(level, message, description);
}

} // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }

void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }

void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

LogSink::LogSink(Writer writer)
{
    const std::scoped_lock lock(State().Mutex);
    _previous = std::exchange(State().Writer, std::move(writer));
}

LogSink::~LogSink()
{
    const std::scoped_lock lock(State().Mutex);
    State().Writer = std::move(_previous);
}

void LogSink::WriteToConsole(LogLevel level, std::string_view message, std::string_view context)
{
    std::string line;
    if (level != LogLevel::Info) {
        line = level == LogLevel::Error ? "error: " : "warning: ";
    }
    line += message;
    if (!context.empty()) {
        line.append(" [").append(context).append("]");
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace Engine
