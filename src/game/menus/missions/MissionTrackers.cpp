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
    // A damaged login, or one on a later date after the clock was set back, counts as today's and is saved so: it
    // counts once more tomorrow, and never twice in a day.
    const DateTime now = DateTime::Now();
    const DateTime lastLogin = SaveStore::Load(LOGIN_MISSION_KEY, DateTime());
    if (SaveStore::WasDamaged(LOGIN_MISSION_KEY) || lastLogin.Date() > now.Date()) {
        SaveStore::Save(LOGIN_MISSION_KEY, now);
        return;
    }
    if (lastLogin.Date() == now.Date()) {
        return;
    }
    SaveStore::Save(LOGIN_MISSION_KEY, now);
    OnLogin.Invoke();
}

} // namespace Game
