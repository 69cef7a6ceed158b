/*
 * Runs the periodic scan that the sensors share: it collects colliders in a box, announces the
 * scan, and passes the hits to FindTargetsInRange for sifting.
 */
#include "game/bots/sensors/BotSensorCore.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/bots/brain/LavaEdge.h"

using namespace Engine;

namespace Game {

namespace {

// Frames between two scans. Each sensor draws its own, which spreads the work.
constexpr int SHORTEST_INTERVAL = 2;
constexpr int LONGEST_INTERVAL = 4;

} // namespace

bool BotScanner::IsInLava(const Component& thing) const
{
    return IsPastLavaEdge(thing.GetTransform().Position(), CurrentLavaRadius);
}

float BotScanner::DistanceTo(const Component& thing) const
{
    return Distance(GetTransform().Position(), thing.GetTransform().Position());
}

// The + 1 makes an interval of 4 possible, as the upper bound is exclusive.
void BotScanner::Created() { _detectionFrameInterval = Random::Range(SHORTEST_INTERVAL, LONGEST_INTERVAL + 1); }

void BotScanner::Started()
{
    // Needs the bot data set beforehand. A radius of 8 at scale 1 gives half extents of 4, a box 8
    // across.
    _halfExtents = Vector3::One() * (Require(_botData, "bot data").DetectionRadius * ScaleFactor * 0.5f);
}

void BotScanner::Update()
{
    if (Time::FrameCount() % _detectionFrameInterval == 0 || DebugMode) {
        GetObjectsInRange();
    }
}

void BotScanner::GetObjectsInRange()
{
    const Vector3 center = GetTransform().Position().Flat();
    const int count = Physics::OverlapBox(center, _halfExtents, _targetsInRange, {}, TargetLayerMask);
    // Listeners that call GetResult here still get the previous scan's records.
    OnDetectionResultChanged.Invoke();
    // Entries past the count may be left over from earlier scans, so only the first ones are
    // passed on.
    FindTargetsInRange(std::span(_targetsInRange).first(count));
}

} // namespace Game
