#pragma once

#include "game/bots/brain/LavaEdge.h"
#include "game/bots/decisions/InfoData.h"

#include <span>
#include <vector>

namespace Game {

/// Sifts a sensor's records into storage of its own, which is reused from frame to frame.
template <class Record>
class Candidates {
public:
    /// In the sensor's order; good until the next call.
    template <class Filter>
    std::span<Record> Where(std::span<const Record> records, Filter keeps)
    {
        _kept.clear();
        for (const Record& record : records) {
            if (keeps(record)) {
                _kept.push_back(record);
            }
        }
        return _kept;
    }

    /// Those whose subject is still there, and on safe ground.
    std::span<Record> OutOfLava(std::span<const Record> records, const Torvelin::FloatRef* lavaRadius)
    {
        return Where(records, [&](const Record& record) {
            return record.Exists() && !IsPastLavaEdge(record.Position(), lavaRadius);
        });
    }

private:
    std::vector<Record> _kept;
};

/// The sensed thing nearest to `from`, or empty. The first one that is still there counts even in the lava; a later
/// one does not.
template <class Thing>
Engine::Ref<Thing> NearestPickUp(std::span<const Engine::Ref<Thing>> things, Engine::Vector3 from,
                                 const Torvelin::FloatRef* lavaRadius)
{
    Engine::Ref<Thing> nearest;
    float least = 0.0f;
    for (const Engine::Ref<Thing>& thing : things) {
        if (!thing) {
            continue;
        }
        const Engine::Vector3 position = thing->GetTransform().Position();
        const float sqrDistance = (position - from).SqrLength();
        if (!nearest || (sqrDistance < least && !IsPastLavaEdge(position, lavaRadius))) {
            nearest = thing;
            least = sqrDistance;
        }
    }
    return nearest;
}

/// It is still there, on an active object.
template <class Thing>
bool IsPresent(const Engine::Ref<Thing>& thing)
{
    return thing && thing->GetObject().IsActiveInHierarchy();
}

} // namespace Game
