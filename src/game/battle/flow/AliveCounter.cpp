#include "game/battle/flow/AliveCounter.h"

#include "game/battle/actors/ActorHealth.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

using namespace Engine;

namespace Game {

void AliveCounter::Started()
{
    Count();
    for (const Ref<ActorHealth>& fighter : SceneObject::FindAll<ActorHealth>()) {
        // The first notice of a death, so the count is down before the kill is reported.
        fighter->OnDeathEvent.Connect(*this, &AliveCounter::Count);
    }
}

void AliveCounter::Count()
{
    const auto count = std::ranges::count_if(SceneObject::FindAll<ActorHealth>(),
                                             [](const Ref<ActorHealth>& fighter) { return !fighter->IsDead(); });
    Require(AliveCount, "AliveCount").SetValue(static_cast<int>(count));
}

} // namespace Game
