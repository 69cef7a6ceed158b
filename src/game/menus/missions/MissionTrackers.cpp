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
    if (SaveStore::Load(LOGIN_MISSION_KEY, DateTime()).Date() == DateTime::Today()) {
        return;
    }
    SaveStore::Save(LOGIN_MISSION_KEY, DateTime::Now());
    OnLogin.Invoke();
}

} // namespace Game
