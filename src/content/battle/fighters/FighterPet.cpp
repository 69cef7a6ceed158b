/*
 * Gives a fighter its pet spawner, and makes a rival's take its equipment from the bot's holder
 * instead of the player's inventory.
 */
#include "content/battle/fighters/FighterPet.h"

#include "content/battle/fighters/FighterBody.h"
#include "content/battle/pets/Pets.h"
#include "content/wiring/Wiring.h"
#include "game/battle/pets/PetSpawner.h"
#include "game/battle/weapons/WeaponSpawner.h"

using namespace Engine;
using namespace Game;

namespace Content {

void AddPetSpawner(const FighterBody& body)
{
    auto& spawner = body.Root.Add<PetSpawner>();
    spawner.Pets = PetTemplates();
    if (body.Side == FighterSide::Rival) {
        spawner.OverrideInventory = true;
        // The holder may be set after this call, so it is read at creation. Without one the
        // spawner is switched off.
        OnMoment(body.Root, Torvelin::ExecutionTime::Created).Connect(spawner, [&spawner, &weapon = body.Weapon] {
            spawner.BotEquipmentHolder = weapon.BotEquipmentHolder;
            spawner.SetEnabled(static_cast<bool>(spawner.BotEquipmentHolder));
        });
    }
}

} // namespace Content
