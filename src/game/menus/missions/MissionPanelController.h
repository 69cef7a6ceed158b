#pragma once

#include "engine/scene/Component.h"
#include "game/menus/missions/MissionDataSo.h"

namespace Engine {
class ListView;
}

namespace Game {

/// Lists the missions of the daily or of the weekly tab.
class MissionPanelController final : public Engine::Component {
public:
    // One of them also fires whenever the panel is shown.
    Engine::Signal<> OnDailyTabActivated;
    Engine::Signal<> OnWeeklyTabActivated;
    MissionLibrary* Library = nullptr;
    Engine::Ref<Engine::ListView> MissionContainer;

    /// Sorted for the list.
    MissionList GetMissions(bool daily) const;
    void ActivateDailyMissions() { SwitchTab(true); }
    void ActivateWeeklyMissions() { SwitchTab(false); }
    void Resort();

private:
    void Created() override;
    void Enabled() override { ShowTab(); }

    void SwitchTab(bool daily);
    void ShowTab();

    bool _isDailyActive = true;
};

} // namespace Game
