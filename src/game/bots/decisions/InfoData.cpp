/*
 * Answers questions about sensed fighters and resources by combining what the scan stored with the
 * live object behind the reference. Distances date from the scan, while positions, health and
 * levels are read at the time of the call. Scores are worked out only on request, so
 * CalculateScore has to run before anything compares them.
 */
#include "game/bots/decisions/InfoData.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/decisions/BotCharacteristicData.h"

using namespace Engine;

namespace Game {

bool ActorInfoData::IsSameRecord(const ActorInfoData& other) const
{
    return ScanNumber == other.ScanNumber && ActorRef.GetHandle() == other.ActorRef.GetHandle();
}

bool ActorInfoData::IsAlive() const { return ActorRef && !ActorRef->IsDead(); }

// Follows the reference without a test, so check Exists or IsAlive first.
Vector3 ActorInfoData::Position() const { return ActorRef->GetTransform().Position(); }

int ActorInfoData::DamageLevel() const { return DamageStatHolder->Level(); }

void ActorInfoData::CalculateScore(const BotCharacteristicData& data)
{
    Score = data.PowerScore(DamageLevel(), ActorRef->CurrentHealth());
}

// Until CalculateScore has run, this compares the score of 0 that a fresh record carries.
bool ActorInfoData::CanAttackThis(const BotCharacteristicData& data) const { return Score >= data.AttackPercentage; }

void ActorInfoData::Reset()
{
    Score = 0.0f;
    ActorRef = nullptr;
    DamageStatHolder = nullptr;
}

bool ResourceInfoData::IsGatherable() const { return ResourceRef && !ResourceRef->IsGathered(); }

Vector3 ResourceInfoData::Position() const { return ResourceRef->GetTransform().Position(); }

void ResourceInfoData::CalculateScore(const BotCharacteristicData& data)
{
    const ResourceCharacteristicData& taste = Require(data.ResourceData, "resource preferences");
    // At distance 2 of 8 nearness is 0.75. The test avoids dividing by 0.
    const float nearness = CurrentMaxDistance > 0.0f ? 1.0f - DistanceToActor / CurrentMaxDistance : 0.0f;
    Score = taste.GetResourceCollectPercentage(ResourceRef->Type) * taste.ResourceOrderWeight +
            nearness * taste.ResourceDistanceWeight;
}

// Clears CurrentMaxDistance too; set it again before scoring if nearness is to count.
void ResourceInfoData::Reset() { *this = {}; }

} // namespace Game
