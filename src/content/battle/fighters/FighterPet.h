#pragma once

namespace Content {

struct FighterBody;

/// Gives a fighter the spawner of its pet. A rival's pet is that of `body.Weapon.BotEquipmentHolder`, which may be set
/// until the fighter is created; without one it has none.
void AddPetSpawner(const FighterBody& body);

} // namespace Content
