#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "game/battle/kills/KillInfo.h"

namespace Game {

/// Tells everything that reacts to kills about each one.
class KillInfoCollector final : public Engine::Component {
public:
    static inline Engine::Static<Engine::Signal<const KillInfo&>> OnKillInfoCollected;
};

} // namespace Game
