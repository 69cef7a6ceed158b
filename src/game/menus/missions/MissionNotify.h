#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

/// The shared flags through which the badge bar tells the dots what is waiting.
struct MissionFlags {
    Torvelin::BoolRef* CanClaimDailyMission = nullptr;
    Torvelin::BoolRef* CanClaimWeeklyMission = nullptr;
    Torvelin::BoolRef* HaveClaimableDailyChest = nullptr;
    Torvelin::BoolRef* HaveClaimableWeeklyChest = nullptr;
    Torvelin::BoolRef* HaveRewardedMission = nullptr;
};

/// Base of the mission dots: it follows the flags while enabled.
class MissionDots : public Engine::Component, public MissionFlags {
protected:
    bool HasDailyClaim() const;
    bool HasWeeklyClaim() const;

private:
    void Enabled() override;
    void Disabled() override;

    virtual void UpdateDots() = 0;
};

/// The menu button's dots: red for any claim, else pink for a video mission.
class MissionNotifyController final : public MissionDots {
public:
    Engine::Ref<Engine::SceneObject> RedDot;
    Engine::Ref<Engine::SceneObject> PinkDot;

private:
    void UpdateDots() override;
};

/// The dots of the two tabs.
class MissionTabNotifyController final : public MissionDots {
public:
    Engine::Ref<Engine::SceneObject> DailyTabRedNotify;
    Engine::Ref<Engine::SceneObject> DailyTabPinkNotify;
    Engine::Ref<Engine::SceneObject> WeeklyTabRedNotify;

private:
    void UpdateDots() override;
};

} // namespace Game
