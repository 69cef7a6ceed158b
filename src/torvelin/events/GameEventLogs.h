#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"

#include <vector>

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
    static inline Engine::Static<std::vector<GameEventLogDetail>> Logs;

    static void ClearLogs() { Logs->clear(); }
};

} // namespace Torvelin
