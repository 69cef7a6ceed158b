#include "game/menus/missions/MissionRewardData.h"

#include "engine/save/SaveStore.h"

namespace Game {

void MissionRewardChestData::Load() { IsClaimed = Engine::SaveStore::Load(SaveKey, false); }

void MissionRewardChestData::Save() const { Engine::SaveStore::Save(SaveKey, IsClaimed); }

} // namespace Game
