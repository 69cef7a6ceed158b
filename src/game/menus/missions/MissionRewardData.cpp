#include "game/menus/missions/MissionRewardData.h"

#include "engine/save/SaveStore.h"

namespace Game {

// Claiming is the only write, and a reset deletes the key.
void MissionRewardChestData::Load() { IsClaimed = Engine::SaveStore::LoadLatch(SaveKey); }

void MissionRewardChestData::Save() const { Engine::SaveStore::Save(SaveKey, IsClaimed); }

} // namespace Game
