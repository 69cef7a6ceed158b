#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Game {

class MissionDataSo;

/// Counts one kind of deed; wire the deed's event to IncreaseProgress.
class MissionTracker final : public Engine::Component {
public:
    std::vector<MissionDataSo*> TargetMission;

    /// Leaves complete missions as they are.
    void IncreaseProgress();
};

/// Announces the first start of its scene on each date.
class LoginMission final : public Engine::Component {
public:
    static constexpr std::string_view LOGIN_MISSION_KEY = "LoginMission";

    Engine::Signal<> OnLogin;

private:
    void Started() override;
};

} // namespace Game
