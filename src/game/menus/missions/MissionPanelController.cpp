/*
 * Picks the missions of the open tab, sorts them and gives them to the list. Switching tabs or
 * enabling the panel runs ShowTab, whose signal makes MissionRewardController switch its badge bar
 * too.
 */
#include "game/menus/missions/MissionPanelController.h"

#include "engine/ui/ListView.h"
#include "game/menus/missions/MissionVisual.h"

#include <algorithm>

using namespace Engine;

namespace Game {

MissionList MissionPanelController::GetMissions(bool daily) const
{
    const MissionLibrary& library = Require(Library, "mission library");
    MissionList missions = daily ? library.DailyMissions : library.WeeklyMissions;
    // Sorts a copy, so the library keeps its order, and equals keep theirs: claimed A, incomplete
    // B, claimable C, incomplete D become C, B, D, A.
    std::ranges::stable_sort(missions, [](const auto* left, const auto* right) { return left->CompareTo(right) < 0; });
    return missions;
}

void MissionPanelController::Resort() { MissionContainer->SetDataSource(GetMissions(_isDailyActive)); }

void MissionPanelController::Created()
{
    MissionContainer->AddDataBinder<MissionDataSo*, MissionVisual>(&MissionVisual::Bind);
    MissionContainer->AddDataUnbinder<MissionDataSo*, MissionVisual>(&MissionVisual::Unbind);
}

void MissionPanelController::SwitchTab(bool daily)
{
    // Choosing the tab already open neither sorts again nor fires a signal.
    if (std::exchange(_isDailyActive, daily) != daily) {
        ShowTab();
    }
}

void MissionPanelController::ShowTab()
{
    Resort();
    (_isDailyActive ? OnDailyTabActivated : OnWeeklyTabActivated).Invoke();
}

} // namespace Game
