#include "content/fighters/DuelTest.h"

#include "content/battle/BattleShared.h"
#include "content/battle/fighters/Fighters.h"
#include "game/battle/flow/BattleStartSequenceController.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Game;

namespace Testing {

void DuelTest::EnterArenaWith(std::string_view weapon, int level)
{
    Player.Launch();
    const auto inventory = PlayerEquipmentInventory::Instance();
    if (const auto held = inventory->GetEquippedEquipment(EquipmentType::Weapon)) {
        held->Unequip();
    }
    inventory->AddItem(&Assets::Get<EquipmentDataSo>(weapon), 1, EquipmentRarity::Common, true);

    EnterScene(Content::SceneIndex::Arena1);
    Find<BattleStartSequenceController>().SetEnabled(false);
    Hero = Content::BattleValues().PlayerTransform->Value()->GetObject().GetComponent<ActorHealth>();
    Hero->GetTransform().SetPosition({});
    Player.Wait(0.5f);
    for (int reached = 1; reached < level; ++reached) {
        Hero->BattleStats->GetStatHolder(ResourceType::Damage)->LevelUp();
    }
}

ActorHealth& DuelTest::AddRival(Vector3 offset)
{
    const Vector3 place = Hero->GetTransform().Position() + offset;
    SceneObject& rival = Content::Fighters().StandingRival.Instantiate(place, Quaternion::LookRotation(-offset));
    ActorHealth& health = *rival.GetComponent<ActorHealth>();
    // Its health and its weapon come a moment after it starts.
    health.SetImmortal(true);
    Player.Wait(0.15f);
    health.SetImmortal(false);
    return health;
}

} // namespace Testing
