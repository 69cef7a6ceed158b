#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"

#include <deque>

namespace Torvelin {

/// One raise of a game event.
struct GameEventLogDetail {
    std::string EventName;
    Engine::Ref<const Engine::Object> Sender;
    Engine::DateTime FireTime;
    int FrameNo = 0;

    /// Stamped with the present time and frame.
    GameEventLogDetail(std::string eventName, Engine::Ref<const Engine::Object> sender);

    std::string FireTimeStr() const;
    std::string FullString() const;
};

/// The latest raises, oldest first. Only so many are kept, or a long session would fill the memory with them.
struct GameEventLogs {
    static constexpr std::size_t MAX_RECORDS = 1000;

    static inline Engine::Static<std::deque<GameEventLogDetail>> Logs;

    /// Drops the oldest record when the log is full.
    static void Append(std::string eventName, Engine::Ref<const Engine::Object> sender);
    static void ClearLogs() { Logs->clear(); }
};

} // namespace Torvelin
