/*
 * On every tenth frame, while active, rebuilds ResourcesInRange from the colliders around the
 * fighter and then signals, so listeners read a finished list. The colliders come from a sphere
 * query and pass a height and facing test before their resource is looked up. Between scans both
 * the list and the buffer keep the last result.
 */
#include "game/battle/gathering/ResourceDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

constexpr float MAX_HEIGHT_DIFFERENCE = 0.7f;

} // namespace

std::span<const Ref<Collider>> ResourceDetector::GetCollidersBuffer() const
{
    // Slots past _size may still hold colliders from an earlier, larger scan.
    return std::span(_collidersBuffer).first(_size);
}

void ResourceDetector::Update()
{
    if (!_isDetectorActive || Time::FrameCount() % DETECTION_FRAME_INTERVAL != 0) {
        return;
    }
    ResourcesInRange.clear();
    _size = Physics::OverlapSphere(GetTransform().Position(), DetectionRadius, _collidersBuffer, DetectionLayerMask);
    for (const Ref<Collider>& collider : GetCollidersBuffer()) {
        if (!IsInFront(collider->GetTransform().Position())) {
            continue;
        }
        const Ref<IGatheringResource> resource = collider->GetComponent<IGatheringResource>();
        // An object with several colliders in range is listed once.
        if (resource &&
            std::find(ResourcesInRange.begin(), ResourcesInRange.end(), resource) == ResourcesInRange.end()) {
            ResourcesInRange.push_back(resource);
        }
    }
    OnDetectionResultChanged.Invoke();
}

bool ResourceDetector::IsLevelWith(Vector3 position) const
{
    return std::abs(position.Y - GetTransform().Position().Y) <= MAX_HEIGHT_DIFFERENCE;
}

bool ResourceDetector::IsInFront(Vector3 position) const
{
    const Vector3 offset = position - GetTransform().Position();
    // The default threshold of 0.2 accepts about 78 degrees to either side.
    return IsLevelWith(position) && Dot(offset.Flat().Normalized(), GetTransform().Forward()) >= DotProductThreshold;
}

} // namespace Game
