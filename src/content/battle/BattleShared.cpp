/*
 * Creates the values and events through which the arena, the fighters and the loot reach one
 * another, and sets which layers collide. The accessors return one static instance of each set, so
 * a writer and a listener in different places hold the same objects.
 */
#include "content/battle/BattleShared.h"

#include "content/SceneIndex.h"
#include "content/wiring/Wiring.h"
#include "engine/core/Static.h"
#include "engine/physics/Physics.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/camera/CameraShake.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

/// Beyond every arena: the radius while no lava is closing in.
constexpr float NO_LAVA_RADIUS = 100.0f;

Static<BattleValueSet> values;
Static<BattleEventSet> events;

} // namespace

// A shot meets fighters and cover but not EDGE, so it flies out over the fence that holds the
// fighters in.
void SetUpCollisionMatrix()
{
    Physics::SetCollisionMask(Layer::PROJECTILE, Mask::SHOT_TARGETS);
    Physics::SetCollisionMask(Layer::DEBRIS, LayerMask::Of(Layer::GROUND));
    // EDGE is solid and the other four are triggers, yet all five need to meet nothing but
    // fighters.
    for (const int layer : {Layer::EDGE, Layer::DETECTOR, Layer::ITEM, Layer::REWARD, Layer::HEALTH}) {
        Physics::SetCollisionMask(layer, Mask::FIGHTERS);
    }
}

// The values given here are what a reader sees before a battle has written any: map 1, level 1,
// the first arena, and a lava radius that takes in every arena.
BattleValueSet::BattleValueSet()
    : NextSceneIndex(NewAsset<IntRef>("NextSceneIndex", BuildIndex(SceneIndex::Arena1))),
      MapNo(NewAsset<IntRef>("MapNo", 1)), LevelNo(NewAsset<IntRef>("LevelNo", 1)),
      Countdown(NewAsset<IntRef>("BattleCountdown")), AliveCount(NewAsset<IntRef>("AliveActorCount")),
      PlayerKills(NewAsset<IntRef>("PlayerKillCount")), LavaRadius(NewAsset<FloatRef>("LavaRadius", NO_LAVA_RADIUS)),
      IsLavaShrinking(NewAsset<BoolRef>("IsLavaShrinking")), LavaWaitTimer(NewAsset<FloatRef>("LavaWaitTimer")),
      LavaShrinkTimer(NewAsset<FloatRef>("LavaShrinkTimer")),
      PlayerTransform(NewAsset<TransformRef>("PlayerTransform")),
      PlayerInventory(NewAsset<Game::ResourceInventoryRef>("PlayerResourceInventory")),
      LightShake(NewAsset<CameraShakeSource>("LightShake")), HeavyShake(NewAsset<CameraShakeSource>("HeavyShake"))
{
}

// The events' own names differ from the members: Won is "LevelComplete" and Lost is "LevelFail".
BattleEventSet::BattleEventSet()
    : Start(NewEvent("BattleStart")), LavaFinished(NewEvent("ShrinkingFinished")),
      PlayerKill(NewEvent("PlayerGetsKill")), Won(NewEvent("LevelComplete")), Lost(NewEvent("LevelFail")),
      Ended(NewEvent("BattleEnded"))
{
}

const BattleValueSet& BattleValues() { return *values; }

const BattleEventSet& BattleEvents() { return *events; }

} // namespace Content
