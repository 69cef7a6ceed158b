/*
 * Reads the fighters' measures from JSON and builds the player's template. BuildPlayer puts the
 * stats and the shared fighter body on one root, publishes the player's transform and inventory to
 * the battle's shared values, and then wires steering, outcome, camera shakes and perks. From
 * there the battle's events drive it: the start event switches on movement and match perks, and
 * the end event switches them off again. The measures have to be loaded before a player is built,
 * since the steering copies them.
 */
#include "content/battle/fighters/Fighters.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterBody.h"
#include "content/battle/fighters/FighterMarks.h"
#include "content/battle/weapons/Weapons.h"
#include "content/progression/PlayerServices.h"
#include "content/progression/Progression.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/physics/CharacterBody.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/actors/PlayerCollider.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/flow/LevelFailRaiser.h"
#include "game/battle/movement/JoystickMovement.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/menus/widgets/ActorInfoBar.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/ValueSetter.h"
#include "torvelin/camera/CameraShake.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// Metres. The arenas keep this much room round a spawn point, and their passages a little more.
constexpr Bounds<float> RADIUS{0.1f, 0.8f};
constexpr float MOST_HEIGHT = 5.0f;

Static<FighterAssets> assets;

// Points a new setter at a shared value. The caller then fills the field that matches the value's
// type, as BuildPlayer does with a transform and an inventory.
ValueSetter& AddSetter(SceneObject& object, RefValue* value)
{
    auto& setter = object.Add<ValueSetter>();
    setter.Reference = value;
    return setter;
}

// Movement answers to two switches: SetActive follows the battle's start and end, while SetEnabled
// is turned off for good by the player's death.
void AddSteering(const FighterBody& body)
{
    auto& movement = body.Root.Add<JoystickMovement>();
    movement.Actor = body.Root.Add<CharacterBody>();
    movement.StatControllerController = body.Stats;
    movement.Detector = body.Detector;
    movement.RotationSpeed = assets->RotationSpeed;
    movement.GravityMultiplier = assets->GravityMultiplier;

    OnEvent(body.Root, BattleEvents().Start).Connect(movement, [&movement] { movement.SetActive(true); });
    // The input is cleared too, so that the last stick direction does not outlive the battle.
    OnEvent(body.Root, BattleEvents().Ended).Connect(movement, [&movement] {
        movement.SetActive(false);
        movement.SetMoveInput({});
    });
    // The body would go on turning to the last enemy it saw.
    body.Health.OnDeathEvent.Connect(movement, [&movement] { movement.SetEnabled(false); });
}

// Keeps the match perks on from the start event to the end event, through changes of equipment in
// between.
void WirePerks(SceneObject& root, PlayerStatController& stats)
{
    // Picking up an item rebuilds the stats, which drops the match perks and switches on all that follow the health.
    const auto restore = [&stats] {
        stats.ActivateMatchPerks();
        // Setting the health to the value it already has leaves the amount alone, but runs the
        // perks that depend on it again after the rebuild.
        stats.ActorHealth->SetCurrentHealth(stats.ActorHealth->CurrentHealth());
    };
    OnEvent(root, BattleEvents().Start).Connect(stats, [&root, &stats, restore] {
        stats.ActivateMatchPerks();
        // Connected at the start and not earlier, so a change of items before the battle cannot
        // switch match perks on. The connection is keyed by `root`, which is what the end handler
        // passes to Disconnect.
        PlayerEquipmentInventory::Instance()->OnEquippedItemsChanged.Connect(root, restore);
    });
    OnEvent(root, BattleEvents().Ended).Connect(stats, [&root, &stats] {
        // Once this connection is gone, a later change of items no longer brings the perks back.
        stats.DeactivateMatchPerks();
        PlayerEquipmentInventory::Instance()->OnEquippedItemsChanged.Disconnect(root);
    });
}

// One component hears of both outcomes: it watches the player's health to raise the Lost event,
// and is told when the battle is won.
void WireOutcome(const FighterBody& body)
{
    auto& failRaiser = body.Root.Add<LevelFailRaiser>();
    failRaiser.PlayerHealth = body.Health;
    failRaiser.LevelFailEvent = BattleEvents().Lost;
    OnEvent(body.Root, BattleEvents().Won).Connect(failRaiser, &LevelFailRaiser::SetLevelCompleted);
}

void WireShakes(const FighterBody& body)
{
    body.Health.OnTakeDamageEvent.Connect(body.Root, [] { BattleValues().LightShake->Shake(); });
    body.Health.OnDeathEvent.Connect(body.Root, [] { BattleValues().HeavyShake->Shake(); });
    OnEvent(body.Root, BattleEvents().PlayerKill).Connect(body.Root, [] { BattleValues().HeavyShake->Shake(); });
}

void BuildPlayer(SceneObject& root)
{
    // The stats and the body need each other. The stats are made first because AddFighterBody
    // takes them, and they get their health once the body has one.
    PlayerStatController& stats = AddPlayerStats(root);
    const FighterBody body = AddFighterBody(root, FighterSide::Player, stats);
    stats.ActorHealth = body.Health;
    body.Nickname.Nickname = NicknameHolder::PLAYER_NICKNAME;
    body.Weapon.CurrentWeaponSubtypeId = Weapons().Evolutions->CurrentWeaponSubtypeId;
    root.Add<PlayerCollider>();
    AddAudioListener(root);

    // Other parts of the battle find the player through these shared values. The HUD's hurt flash,
    // for one, reads the transform to reach the player's health.
    AddSetter(root, BattleValues().PlayerTransform).TransformValue = root.GetTransform();
    AddSetter(root, BattleValues().PlayerInventory).ResourceInventoryValue = body.Health.BattleStats->Inventory;

    AddSteering(body);
    WireOutcome(body);
    WireShakes(body);
    WirePerks(root, stats);
    // The info bar's level label is built empty, and this keeps it at the player's current level.
    Follow(root, Progression().CurrentLevel,
           [&infoBar = body.InfoBar] { infoBar.SetLevel(*Progression().CurrentLevel); });
}

} // namespace

// The measures are zero until the file has been read.
const FighterAssets& Fighters() { return *assets; }

void LoadFighters(AssetLoader& loader)
{
    loader.ReadFile("data/battle/fighters.json", [](const AssetNode& root) {
        assets->Radius = ReadFloat(root["Radius"], RADIUS);
        // The radius must be read first, as it sets the lower limit: a capsule cannot be shorter
        // than its two round ends. With a radius of 0.5 the height may be from 1 to 5.
        assets->Height = ReadFloat(root["Height"], {2.0f * assets->Radius, MOST_HEIGHT});
        assets->RotationSpeed = root["RotationSpeed"].PositiveFloat();
        assets->GravityMultiplier = root["GravityMultiplier"].PositiveFloat();
        assets->LavaKillTime = root["LavaKillTime"].PositiveFloat();
    });
    assets->Player = Prefab("Player", BuildPlayer);
}

} // namespace Content
