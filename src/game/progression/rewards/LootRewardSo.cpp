/*
 * Builds a kind's asset name from its enum name, so renaming a value changes which asset is looked
 * for, and puts a crate's key on the shared key look.
 */
#include "game/progression/rewards/LootRewardSo.h"

#include "game/progression/keys/KeyImageLibrary.h"

using namespace Engine;

namespace Game {

std::string LootRewardSo::PathOf(LootRewards kind) { return Format("LootRewards/{0}", EnumName(kind)); }

void KeyRewardSo::SetIcon(CrateTypes chestType) { Icon = Require(ImageLibrary, "key images").GetSprite(chestType); }

} // namespace Game
