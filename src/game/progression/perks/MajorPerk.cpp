/*
 * Turns activation into a saved flag. The controller is ignored, so one key holds one flag for all
 * fighters; unsaved means off.
 */
#include "game/progression/perks/MajorPerk.h"

#include "engine/save/SaveStore.h"

using namespace Engine;

namespace Game {

bool MajorPerk::IsOn(std::string_view saveKey) { return SaveStore::Load(saveKey, false); }

void MajorPerk::ActivateAbility(StatControllerCore& /*controller*/) const { SaveStore::Save(SaveKey, true); }

void MajorPerk::DeactivateAbility(StatControllerCore& /*controller*/) const { SaveStore::Save(SaveKey, false); }

} // namespace Game
