#include "game/menus/missions/MissionTrackers.h"

#include "engine/save/SaveStore.h"
#include "game/menus/missions/MissionDataSo.h"

using namespace Engine;

namespace Game {

void MissionTracker::IncreaseProgress()
{
    for (MissionDataSo* mission : TargetMission) {
        if (mission->ProgressData.GetProgress() < 1.0f) {
            mission->IncreaseProgress();
        }
    }
}

void LoginMission::Started()
{
    // A login dated ahead, after the clock was set back, holds until its date has passed. A damaged one counts as
    // today's, and is saved so.
    const DateTime now = DateTime::Now();
    const DateTime lastLogin = SaveStore::Load(LOGIN_MISSION_KEY, DateTime());
    if (SaveStore::WasDamaged(LOGIN_MISSION_KEY)) {
        SaveStore::Save(LOGIN_MISSION_KEY, now);
        return;
    }
    if (lastLogin.Date() >= now.Date()) {
        return;
    }
    SaveStore::Save(LOGIN_MISSION_KEY, now);
    OnLogin.Invoke();
}

} // namespace Game
