#pragma once

#include "game/bots/decisions/InfoData.h"

#include <span>

namespace Game {

class BotBrain;

/// Picks a bot's target among its sensors' records. Records whose subject is gone are passed over, the first of equals
/// wins, and null means that none will do. An answer points into the records it was picked from.
namespace DecisionHelper {

/// The nearest enemy that is strong enough to be worth this character's while.
const ActorInfoData* GetNearestAttackableEnemy(const BotBrain& brain, std::span<ActorInfoData> enemies);
const ActorInfoData* GetNearestEnemy(const BotBrain& brain, std::span<const ActorInfoData> enemies);
const ActorInfoData* GetFarthestEnemy(std::span<const ActorInfoData> enemies);
/// The first resource that is not gathered. The records are scored, but their order alone decides.
Engine::Ref<ResourceObject> CanGather(const BotCharacteristicData& data, std::span<ResourceInfoData> resources);

} // namespace DecisionHelper

} // namespace Game
