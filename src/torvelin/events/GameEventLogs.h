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

/// Every raise since the application began, oldest first.
struct GameEventLogs {
    /// A deque, because it grows all session long: a vector would hold up to twice the room and leave its old copies
    /// behind.
    static inline Engine::Static<std::deque<GameEventLogDetail>> Logs;

    static void ClearLogs() { Logs->clear(); }
};

} // namespace Torvelin
