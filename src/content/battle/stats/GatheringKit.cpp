/*
 * Builds everything a fighter needs to gather: inventory and battle stats on its root, and a
 * "Gatherer" child with the resource detector, the tool and the magnets. LoadGathering must run
 * first, because the builders read the shared settings and BattleStats() while they wire the
 * components. AddGatheringKit creates the stats before the rest, since the tool and the item
 * magnet are handed references to them. The player's side also gets sounds, a particle effect and
 * a hint over the head, while the other side gets plain magnets and death loot.
 */
#include "content/battle/stats/GatheringKit.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterBody.h"
#include "content/battle/loot/Loot.h"
#include "content/battle/pets/Pets.h"
#include "content/battle/resources/PropParts.h"
#include "content/battle/resources/Resources.h"
#include "content/battle/stats/BattleStats.h"
#include "content/effects/Particles.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Static.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/FacingHint.h"
#include "game/battle/gathering/GatheringTool.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/items/ItemMagnet.h"
#include "game/battle/loot/RewardMagnets.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/audio/AudioPlayer.h"

namespace Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr std::string_view FACING_HINT_TEXT = "Face what you gather!";
constexpr float FACING_HINT_HEIGHT = 5.9f; ///< Over the fighter's name.
constexpr float FACING_HINT_FONT = 56.0f;
constexpr Insets FACING_HINT_PADDING = Insets::Symmetric(28.0f, 10.0f);

/// How the pick-up sounds rise while the pick-ups follow closely.
struct RisingPitch {
    // Handed to the audio player as the pitch increase per play, with Max as its ceiling.
    float Step = 0.0f;
    float Max = 1.0f;
    float ResetAfter = 0.0f; ///< Seconds without a pick-up.
};

/// assets/data/battle/gathering.json
struct KitSettings {
    float DetectionRadius = 0.0f;
    float DotProductThreshold = 0.0f;
    float ItemMagnetRadius = 0.0f;
    float RewardMagnetRadius = 0.0f;
    AudioClip* ItemSound = nullptr;
    AudioClip* RewardSound = nullptr;
    RisingPitch PickUpPitch;
    std::string RewardEffect;
};

// Filled once by ReadSettings and read by each fighter built afterwards. Until then the radii are
// 0 and the clips null.
Static<KitSettings> settings;

RisingPitch ReadRisingPitch(const AssetNode& node)
{
    // It starts at 1, and a reset of 0 would undo each step in the next frame.
    return {.Step = node["Step"].PositiveFloat(),
            .Max = node["Max"].FloatIn(1.0f),
            .ResetAfter = node["ResetAfter"].PositiveFloat()};
}

// Replaces the whole struct in one assignment, so nothing of an earlier read survives. The dot
// product is held within -1 to 1, the range that two unit vectors can give: 1 is straight ahead,
// 0.5 is 60 degrees off, and -1 is directly behind.
void ReadSettings(const AssetNode& root)
{
    *settings = {.DetectionRadius = ReadFloat(root["DetectionRadius"], SOME_REACH),
                 .DotProductThreshold = root["DotProductThreshold"].FloatIn(-1.0f, 1.0f),
                 .ItemMagnetRadius = ReadFloat(root["ItemMagnetRadius"], SOME_REACH),
                 .RewardMagnetRadius = ReadFloat(root["RewardMagnetRadius"], SOME_REACH),
                 .ItemSound = root["ItemSound"].Reference<AudioClip>(),
                 .RewardSound = root["RewardSound"].Reference<AudioClip>(),
                 .PickUpPitch = ReadRisingPitch(root["PickUpPitch"]),
                 .RewardEffect = ReadEffectName(root["RewardEffect"])};
}

// Adds one holder per stat, in the order of All(): damage, health, gather speed. The stat's item
// joins the inventory's possible items in the same pass, so both lists keep the same order. The
// stats must be loaded by now, because each pointer is dereferenced for its item.
BattleStatsController& AddBattleStats(SceneObject& root)
{
    auto& inventory = root.Add<ResourceInventory>();
    auto& controller = root.Add<BattleStatsController>();
    // The two refer to each other, and AddGatheringKit later gets the inventory through the
    // controller.
    inventory.BattleStats = controller;
    controller.Inventory = inventory;
    for (BattleStatSo* stat : BattleStats().All()) {
        auto& holder = root.Add<BattleStatHolder>();
        holder.Data = stat;
        controller.BattleStatHolders.emplace_back(holder);
        inventory.PossibleItems.push_back(stat->ItemToCollect);
    }
    return controller;
}

/// The words over the player's head while they stand beside a resource that they do not face.
void AddFacingHint(const GatheringTool& tool)
{
    // Both detectors are copied from the tool, so AddTool has to set them before it calls this.
    auto& hint = tool.GetObject().Add<FacingHint>();
    hint.Detector = tool.Detector;
    hint.EnemyDetectorRef = tool.EnemyDetectorRef;
    hint.Hint = tool.GetObject().AddChild("FacingHint");
    // Starts hidden. The label is built beneath this object, so switching the one object shows or
    // hides all of it.
    hint.Hint->SetActive(false);
    AddWorldLabel(*hint.Hint, "Facing", FACING_HINT_HEIGHT)
        .PopsIn()
        .Shape("Pill", Theme().Well, Theme().ButtonRadius)
        .Size(Ui::FIT, Ui::FIT)
        .Padding(FACING_HINT_PADDING)
        .Label(FACING_HINT_TEXT, FACING_HINT_FONT)
        .Tint(Theme().GoldText);
}

// Puts the detector, the tool models' root and the tool on the gatherer, while the visible models
// hang from the hand of the fighter's model. The order matters: the tool is wired last, to parts
// that exist by then.
GatheringTool& AddTool(const FighterBody& body, SceneObject& gatherer, BattleStatsController& stats)
{
    auto& detector = gatherer.Add<ResourceDetector>();
    detector.DetectionLayerMask = Mask::GATHERABLES;
    detector.DetectionRadius = settings->DetectionRadius;
    detector.DotProductThreshold = settings->DotProductThreshold;

    // The models sit under the body's model and not under the gatherer, so closing the gatherer on
    // death would not hide them. That is why they get their own CloseOnDeath entry.
    SceneObject& held = body.Model.RequireChild("ToolSocket").AddChild("Tools");
    held.SetActive(false);
    body.Health.CloseOnDeath.emplace_back(held);
    auto& models = gatherer.Add<HarvestToolRoot>();
    models.StatsController = stats;
    models.HarvestStat = BattleStats().GatherSpeed;
    // One model per level in the order of the list, so ToolModels[2] belongs to the third entry of
    // Tools and carries its damage per hit. A level without a held model would fail here, as the
    // pointer is not tested.
    for (const ToolLevel& level : BattleStats().Tools) {
        models.ToolModels.emplace_back(level.Held->Instantiate(held).Add<HarvestToolObject>(level.DamagePerHit));
    }

    auto& tool = gatherer.Add<GatheringTool>();
    tool.Detector = detector;
    tool.EnemyDetectorRef = body.Detector;
    tool.ToolRoot = models;
    tool.ToolObject = held;
    tool.StatsController = stats;
    // For other fighters the error sound stays unset and no hint is made.
    if (body.Side == FighterSide::Player) {
        tool.MaxLevelGatherErrorSfx = AddUiSfx(gatherer, Torvelin::SoundEffects::GatherMaxLevelError);
        AddFacingHint(tool);
    }
    return tool;
}

// The caller picks the concrete magnet types, and both come back as their base types. They share
// one child of the gatherer, one unit up, and so close together with it on death.
template <class ForItems, class ForRewards>
std::pair<ItemMagnet&, RewardMagnet&> AddMagnets(const FighterBody& body, SceneObject& gatherer,
                                                 ResourceInventory& inventory)
{
    SceneObject& magnets = gatherer.AddChild("Magnets", Vector3::Up());
    auto& items = magnets.Add<ForItems>();
    items.ItemObjectLayer = Mask::ITEMS;
    items.MagnetRadius = settings->ItemMagnetRadius;
    items.Inventory = inventory;

    auto& rewards = magnets.Add<ForRewards>();
    // Rewards go to the fighter's own stats from the body, whereas items go to the battle
    // inventory made by this kit.
    rewards.StatController = body.Stats;
    rewards.ItemObjectLayer = Mask::REWARDS;
    rewards.MagnetRadius = settings->RewardMagnetRadius;
    rewards.AliveActorCount = BattleValues().AliveCount;
    return {items, rewards};
}

/// Plays a clip a little higher each time, as long as the plays follow closely.
Torvelin::AudioPlayer& AddRisingSound(SceneObject& object, AudioClip* clip)
{
    // Each call adds a separate player, so a run of items does not raise the pitch of the rewards,
    // or the other way round.
    auto& player = object.Add<Torvelin::AudioPlayer>();
    player.Clips = {clip};
    player.IncreasingPitch = true;
    player.PitchIncreasePerPlay = settings->PickUpPitch.Step;
    player.MaxPitch = settings->PickUpPitch.Max;
    player.PitchResetCooldown = settings->PickUpPitch.ResetAfter;
    return player;
}

void AddPlayerMagnets(const FighterBody& body, SceneObject& gatherer, ResourceInventory& inventory)
{
    // The const covers only the pair. Its members are references, so the magnets themselves can
    // still be connected to.
    const auto [items, rewards] = AddMagnets<PlayerItemMagnet, PlayerRewardMagnet>(body, gatherer, inventory);
    auto& itemSound = AddRisingSound(gatherer, settings->ItemSound);
    // itemSound is itself a reference, so the lambda refers to the component on the gatherer and
    // not to a local that ends with this function.
    items.OnCollected.Connect(itemSound, [&itemSound] { itemSound.Play(); });
    auto& rewardSound = AddRisingSound(gatherer, settings->RewardSound);
    rewards.OnCollected.Connect(rewardSound, [&rewardSound] { rewardSound.Play(); });
    rewards.OnCollected.Connect(AddParticles(rewards.GetObject(), settings->RewardEffect), &ParticleSystem::Play);
}

} // namespace

// Order of work: stats, gatherer, tool, magnets. The returned kit holds references to components
// of this fighter, so it must not be used after they are gone.
GatheringKit AddGatheringKit(const FighterBody& body)
{
    BattleStatsController& stats = AddBattleStats(body.Root);
    ResourceInventory& inventory = *stats.Inventory;
    SceneObject& gatherer = body.Root.AddChild("Gatherer");
    // This one entry covers the detector, the tool and the magnets, since all of them live on the
    // gatherer or below it.
    body.Health.CloseOnDeath.emplace_back(gatherer);
    GatheringTool& tool = AddTool(body, gatherer, stats);
    if (body.Side == FighterSide::Player) {
        AddPlayerMagnets(body, gatherer, inventory);
    } else {
        AddMagnets<ItemMagnet, DummyRewardMagnet>(body, gatherer, inventory);
        AddDeathLoot(body.Root);
    }
    return {inventory, stats, *tool.Detector, tool};
}

// Must finish before the first AddGatheringKit, which needs both the settings and the battle
// stats.
void LoadGathering(AssetLoader& loader)
{
    loader.ReadFile("data/battle/gathering.json", ReadSettings);
    LoadBattleStats(loader);
    LoadResources(loader);
    LoadLoot(loader);
    LoadPets(loader);
}

} // namespace Content
