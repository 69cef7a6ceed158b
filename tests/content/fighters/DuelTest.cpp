/*
 * Builds the duel that the fighter tests share: a player with a chosen weapon and rivals that stay
 * where they are put. EnterArenaWith launches the game, arms the player, loads the arena and only
 * then finds the Hero. AddRival places its rival relative to that Hero, so it can be called only
 * after it. Both let some game time pass before they return, which leaves the fighters ready for
 * use.
 */
#include "content/fighters/DuelTest.h"

#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterBody.h"
#include "content/progression/Progression.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/flow/BattleStartSequenceController.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/stats/BotStatController.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Content;
using namespace Engine;
using namespace Game;

namespace Testing {

namespace {

/// The movement of a fighter that nothing steers.
class StandingStill final : public Component, public IMovableActor {
public:
    bool IsMoving() const override { return false; }
    void SetMoveInput(Vector2 /*moveInput*/) override {}
    Vector2 GetMoveInput() const override { return {}; }
    float GetSpeed() const override { return 0.0f; }
    float GetMaxSpeed() const override { return 0.0f; }
};

void BuildStandingRival(SceneObject& root)
{
    auto& stats = root.Add<BotStatController>();
    stats.BaseStatDataSo = Progression().BotBaseStats;
    // Nothing else starts these stats, so they have to set themselves up from the base stats given
    // above when the rival awakes.
    stats.InitializeOnAwake = true;

    const FighterBody body = AddFighterBody(root, FighterSide::Rival, stats);
    body.Nickname.Nickname = "Rival";
    // A kinematic body is not pushed about by forces or collisions, so the rival keeps its place
    // under fire.
    root.GetComponent<Rigidbody>()->SetKinematic(true);
    root.Add<StandingStill>();
}

} // namespace

Prefab StandingRival() { return Prefab("Rival", BuildStandingRival); }

void DuelTest::EnterArenaWith(std::string_view weapon, int level)
{
    Player.Launch();
    const auto inventory = PlayerEquipmentInventory::Instance();
    // A weapon worn from before, such as that of an earlier call in the same test, comes off first
    // to free the slot. The new one is put on as it is added.
    if (const auto held = inventory->GetEquippedEquipment(EquipmentType::Weapon)) {
        held->Unequip();
    }
    inventory->AddItem(&Assets::Get<EquipmentDataSo>(weapon), 1, EquipmentRarity::Common, true);

    EnterScene(SceneIndex::Arena1);
    Find<BattleStartSequenceController>().SetEnabled(false);
    // Looked up anew on each call, since loading the arena creates another player.
    Hero = BattleValues().PlayerTransform->Value()->GetObject().GetComponent<ActorHealth>();
    Hero->GetTransform().SetPosition({});
    Player.Wait(0.5f);
    // Evolutions count from 1, so level 3 takes two level-ups and level 1 takes none.
    for (int reached = 1; reached < level; ++reached) {
        Hero->BattleStats->GetStatHolder(ResourceType::Damage)->LevelUp();
    }
}

ActorHealth& DuelTest::AddRival(Vector3 offset)
{
    const Vector3 place = Hero->GetTransform().Position() + offset;
    // Looking along the reversed offset turns the rival to the player: one at (0, 0, 4) faces (0,
    // 0, -4). The offset must therefore not be zero.
    SceneObject& rival = StandingRival().Instantiate(place, Quaternion::LookRotation(-offset));
    ActorHealth& health = *rival.GetComponent<ActorHealth>();
    // Its health and its weapon come a moment after it starts.
    health.SetImmortal(true);
    Player.Wait(0.15f);
    health.SetImmortal(false);
    return health;
}

} // namespace Testing
