/*
 * Decides for each kind of sensor which hits are worth a record, and fills that record in. Each
 * Sense looks up its component on the collider and rejects hits without it; apart from the health
 * sensor, they also reject what lies in the lava. The records live in slots that later scans
 * reuse, so pointers and spans into them must not be kept beyond the next scan.
 */
#include "game/bots/sensors/BotSensors.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/decisions/Candidates.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

/// A hidden fighter shows again within the detection radius divided by this.
constexpr float REAPPEAR_DIVISOR = 3.0f;

} // namespace

// Removes one entry at most, and does nothing for a target that is not listed.
void BotActorSensor::RemoveNotIncludedTarget(Ref<Torvelin::HealthCore> target)
{
    const auto found = std::ranges::find(_notIncludedTargets, target);
    if (found != _notIncludedTargets.end()) {
        _notIncludedTargets.erase(found);
    }
}

bool BotActorSensor::Sense(const Collider& hit, ActorInfoData& record)
{
    const Ref<ActorHealth> actor = hit.GetComponent<ActorHealth>();
    // The bot's own collider can be among the hits, hence the comparison with Health.
    if (!actor || actor == Health || actor->IsDead() || IsInLava(*actor)) {
        return false;
    }
    const float distance = DistanceTo(*actor);
    if (std::ranges::find(_notIncludedTargets, Ref<Torvelin::HealthCore>(actor)) != _notIncludedTargets.end()) {
        // With a detection radius of 9, a hidden fighter stays unseen at a distance of 3 or more.
        // Coming nearer takes it off the list, so it then remains visible even if it moves away
        // again.
        if (distance >= BotData()->DetectionRadius / REAPPEAR_DIVISOR) {
            return false;
        }
        RemoveNotIncludedTarget(actor);
    }
    // The slot may hold an older fighter's record, so every field is written anew, the score
    // included.
    record.Score = 0.0f;
    record.DistanceToActor = distance;
    record.ActorRef = actor;
    record.DamageStatHolder = actor->BattleStats->GetStatHolder(DamageStat);
    // The frame number lets IsSameRecord tell this record from one of the same fighter made in
    // another frame.
    record.ScanNumber = Time::FrameCount();
    return true;
}

bool BotResourceSensor::HaveThisResource(Ref<ResourceObject> resource) const
{
    const auto records = GetResult();
    // The reference is tested first, so an empty one is never searched for.
    return resource && std::ranges::find(records, resource, &ResourceInfoData::ResourceRef) != records.end();
}

const ResourceInfoData* BotResourceSensor::GetNearestResource() const
{
    const ResourceInfoData* nearest = nullptr;
    for (const ResourceInfoData& record : GetResult()) {
        // The strict comparison keeps the earlier hit when two are equally near. The result is
        // null when no record still has its resource.
        if (record.Exists() && (!nearest || record.DistanceToActor < nearest->DistanceToActor)) {
            nearest = &record;
        }
    }
    return nearest;
}

bool BotResourceSensor::Sense(const Collider& hit, ResourceInfoData& record)
{
    const Ref<ResourceObject> resource = hit.GetComponent<ResourceObject>();
    // Presence has to be tested first, as the later checks follow the reference.
    if (!IsPresent(resource) || resource->IsGathered() || IsInLava(*resource) || IsResourceStatMaxed(*resource)) {
        return false;
    }
    record.Reset();
    record.ResourceRef = resource;
    record.DistanceToActor = DistanceTo(*resource);
    return true;
}

bool BotResourceSensor::IsResourceStatMaxed(const ResourceObject& resource) const
{
    // A resource whose stat is already at its top level would bring the bot nothing, so it is left
    // out.
    return BattleStatController->GetStatHolder(resource.Type)->IsMaxLevel();
}

bool BotItemObjectSensor::Sense(const Collider& hit, Ref<ItemObject>& record)
{
    // Writes to the slot even when the hit is then rejected. That does no harm, because the count
    // does not advance and the next hit overwrites it.
    record = hit.GetComponent<ItemObject>();
    return IsPresent(record) && !IsInLava(*record);
}

bool HealthSensor::Sense(const Collider& hit, Ref<HealthCollectible>& record)
{
    // Packs in the lava are kept here; HealthPackChooser receives the lava radius for its own
    // search.
    record = hit.GetComponent<HealthCollectible>();
    return static_cast<bool>(record);
}

} // namespace Game
