/*
 * Finds pick-ups for a fighter in two ways: a sphere scan on every fifth frame, and a sweep of the
 * victim's dropped loot when the last kill is reported. Both end in MakeItemFly, which hands the
 * pick-up to StartCollecting.
 */
#include "game/battle/loot/RewardMagnets.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/loot/RewardSpawner.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

void RewardMagnet::Created() { _actorHealth = GetComponentInParent<ActorHealth>(); }

void RewardMagnet::Enabled()
{
    if (AutoCollectOnLastKill) {
        KillInfoCollector::OnKillInfoCollected->Connect(*this, &RewardMagnet::CheckLastKill);
    }
}

void RewardMagnet::Disabled() { KillInfoCollector::OnKillInfoCollected->Disconnect(*this); }

void RewardMagnet::Update()
{
    if (Time::FrameCount() % CHECK_FRAME_RATE != 0) {
        return;
    }
    const int count = Physics::OverlapSphere(GetTransform().Position(), MagnetRadius, _itemColliders, ItemObjectLayer);
    // Entries past count may be left from an earlier scan. The array has room for 30 colliders,
    // which caps what one scan can take.
    for (const Ref<Collider>& collider : std::span(_itemColliders).first(count)) {
        const Ref<RewardItemObject> item = collider->GetComponent<RewardItemObject>();
        if (item && item->IsCollectable()) {
            MakeItemFly(*item);
        }
    }
}

void RewardMagnet::MakeItemFly(RewardItemObject& item) { item.StartCollecting(*this); }

void RewardMagnet::CheckLastKill(const KillInfo& killInfo)
{
    if (!killInfo.Killer) {
        return;
    }
    // A count of 1 means that only the killer is left. A magnet with no fighter above it skips
    // this test and answers to every kill that has a killer.
    if (_actorHealth && (killInfo.Killer != _actorHealth || Require(AliveActorCount, "AliveActorCount").Value() != 1)) {
        return;
    }
    const Ref<RewardSpawner> spawner = killInfo.Victim->GetComponentInChildren<RewardSpawner>();
    if (!spawner) {
        return;
    }
    for (const Ref<RewardItemObject>& item : spawner->GetLastSpawnedRewards()) {
        // The list also names pick-ups already paid and perhaps dropped again by someone else;
        // their Source gives them away.
        if (item && item->Source == spawner) {
            item->SetCollectable(true);
            MakeItemFly(*item);
        }
    }
}

} // namespace Game
