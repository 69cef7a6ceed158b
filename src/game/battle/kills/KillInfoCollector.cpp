/*
 * Creation finds the drawer and empties the static list of kills; after that each kill goes to the
 * feed, the list and the signal in turn, so listeners find it already recorded.
 */
#include "game/battle/kills/KillInfoCollector.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillFeed.h"

namespace Game {

void KillInfoCollector::Created()
{
    *_drawer = Engine::SceneObject::FindAny<KillInfoDrawer>();
    _sessionKillInfos->clear();
}

void KillInfoCollector::CollectKillInfo(ActorHealth& killer, ActorHealth& victim, EquipmentDataSo* killerWeapon)
{
    if (!*_drawer) {
        return;
    }
    const KillInfo info{killer, victim, killerWeapon};
    (*_drawer)->SpawnKillInfoText(info);
    _sessionKillInfos->push_back(info);
    OnKillInfoCollected->Invoke(info);
}

} // namespace Game
