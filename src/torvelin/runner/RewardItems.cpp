/*
 * Keeps the paid flag under the subclass's key, so rewards with equal keys share one flag.
 */
#include "torvelin/runner/RewardItems.h"

#include "engine/save/SaveStore.h"

namespace Torvelin {

void RewardItemNonConsumable::Load() { IsPaidBefore = Engine::SaveStore::Load(PaidKey(), false); }

void RewardItemNonConsumable::Save() const { Engine::SaveStore::Save(PaidKey(), IsPaidBefore); }

} // namespace Torvelin
