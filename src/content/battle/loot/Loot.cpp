/*
 * Reads the loot file and turns it into templates: the chest is built here, while the placed
 * packs, coins and tokens and the dropped pick-ups are read by their own functions. A chest and a
 * fallen bot share one way of dropping: a DropTable gives either of them a spawner and the three
 * ranges. LoadLoot fills the two statics that Loot and AddDeathLoot read later, so it has to run
 * before either is of use. A chest's behaviour is wired through its hit and open signals, to which
 * the bar, sounds, effects and fracture are connected as it is built.
 */
#include "content/battle/loot/Loot.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/loot/PlacedLoot.h"
#include "content/battle/loot/RewardPickUps.h"
#include "content/battle/resources/PropParts.h"
#include "content/battle/stats/BattleStats.h"
#include "content/effects/Particles.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/Pool.h"
#include "game/battle/loot/DeathLoot.h"
#include "game/battle/loot/RewardChest.h"
#include "game/battle/stats/BattleStatSo.h"
#include "game/battle/stats/ItemSo.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/decoration/ScaleEffects.h"
#include "torvelin/health/HealthCore.h"
#include "torvelin/physics/FractureObject.h"

namespace Content {

using namespace Engine;
using namespace Game;

using Torvelin::SoundEffects;

namespace {

/// The pick-ups of one kind that a chest or a fallen fighter drops.
constexpr Bounds<int> DROPS{0, 100};
/// As a resource's: a battle must leave time to open one.
constexpr Bounds<float> HEALTH{1.0f, 10'000.0f};

// The bar's height above the chest's origin, in the world's units; BAR_SIZE is in the label's own.
constexpr float BAR_HEIGHT = 2.7f;
constexpr Vector2 BAR_SIZE{170.0f, 30.0f};
constexpr float PUNCH_SECONDS = 0.35f;

// The blast that throws a chest's sides and lid apart.
constexpr Vector3 BLAST_ORIGIN{0.05f, -0.3f, 0.15f};
constexpr float BLAST_FORCE = 260.0f;
constexpr float PIECE_SECONDS = 1.3f;

// What may lie about at one time.
constexpr int ITEM_STOCK = 30;
// For each of the coin, token and equipment pick-ups, so 30 objects in all.
constexpr int REWARD_STOCK = 10;

/// How many pick-ups of each kind drop.
struct DropTable {
    DropRange Coins;
    DropRange Tokens;
    DropRange Equipment;

    // A template because it needs nothing but the member names: RewardChest and BotRewardOnDeath
    // both have a Spawner and these three ranges. Renaming one in either class breaks the build
    // here.
    template <class Dropper>
    void GiveTo(Dropper& dropper) const
    {
        dropper.Spawner = AddRewardSpawner(dropper.GetObject());
        dropper.CoinRewardRange = Coins;
        dropper.TokenRewardRange = Tokens;
        dropper.EquipmentRewardRange = Equipment;
    }
};

/// The chest's entry in the file.
struct ChestKind {
    const Model* Looks = nullptr; ///< Its nodes fly apart; the rest stays for good.
    float Health = 0.0f;
    DropTable Drops;
    std::string IdleEffect;
    std::string HitEffect;
    std::string OpenEffect;
};

Static<LootTemplates> loot;
Static<DropTable> deathLoot;

// Both ends are held to DROPS, so [0, 0] is a valid way to say that a kind does not drop.
DropRange ReadRange(const AssetNode& node) { return ReadIntRange<DropRange>(node, DROPS, "[least, most]"); }

DropTable ReadDropTable(const AssetNode& node)
{
    return {ReadRange(node["Coins"]), ReadRange(node["Tokens"]), ReadRange(node["Equipment"])};
}

void AddChestModel(RewardChest& chest, const ChestKind& kind)
{
    SceneObject& root = chest.GetObject();
    // The model is put in twice: this copy is what the player sees and hits at, and the one below
    // supplies the pieces. The idle effect and the punch belong to this copy, so they leave the
    // pieces alone.
    SceneObject& whole = AddWholeModel(root, *kind.Looks);
    AddParticles(whole, kind.IdleEffect).PlaysOnEnable = true;
    auto& punch = whole.Add<Torvelin::PunchScaleFx>();
    punch.Duration = PUNCH_SECONDS;
    chest.OnHitTaken.Connect(punch, &Torvelin::PunchScaleFx::TriggerFx);

    SceneObject& pieces = kind.Looks->Instantiate(root);
    pieces.SetLayerRecursively(Layer::DEBRIS);
    auto& fracture = root.Add<Torvelin::FractureObject>();
    fracture.SolidModel = whole.GetTransform();
    fracture.FracturesRoot = pieces.GetTransform();
    fracture.DestroyPieces = true;
    fracture.PieceDestroyDelay = PIECE_SECONDS;
    // Called after the solid model, the pieces' root and the delay are set, so that it has them to
    // work with.
    fracture.Initialize();
    chest.OnOpen.Connect(fracture, [&fracture] {
        // The origin is turned into a world point at the moment of opening, so a chest that was
        // placed and turned still bursts from its own spot, 0.3 below its base.
        fracture.Explode(fracture.GetTransform().TransformPoint(BLAST_ORIGIN), BLAST_FORCE, 0.0f);
    });
}

/// Shown from the first hit to the last.
void AddChestBar(RewardChest& chest)
{
    const Ui::Builder bar = AddWorldLabel(chest.GetObject(), "Health", BAR_HEIGHT)
                                .Bar("Bar", Theme().Yellow)
                                .Size(BAR_SIZE.X, BAR_SIZE.Y)
                                .Hidden();
    // HealthController is dereferenced here, so it must be set before the bar is added. The hit
    // that kills hides the bar again, as IsDead is true by then.
    chest.OnHitTaken.Connect(chest, [bar, &health = *chest.HealthController] {
        bar.Object().SetActive(!health.IsDead());
        bar.Get<Torvelin::TorvelinProgressBar>().SetProgress(health.HealthPercentage());
    });
}

void BuildChest(SceneObject& root, const ChestKind& kind)
{
    // This object stays active as long as the chest is closed; the last connection below switches
    // it off on opening.
    SceneObject& cutter = MakeObstacle(root, Layer::CHEST);
    auto& health = root.Add<Torvelin::BasicHealth>();
    health.MaxHealth = kind.Health;
    auto& chest = root.Add<RewardChest>();
    chest.HealthController = health;
    // Needs the chest component, which it fills, and puts the reward spawner on the chest's root.
    kind.Drops.GiveTo(chest);
    AddChestModel(chest, kind);
    AddChestBar(chest);

    chest.OnHitTaken.Connect(AddWorldSfx(root, SoundEffects::ChestHit), &Torvelin::SfxPlayer::Play);
    chest.OnHitTaken.Connect(root, SpawnEffectAt(root, kind.HitEffect));
    chest.OnOpen.Connect(AddWorldSfx(root, SoundEffects::ChestOpen), &Torvelin::SfxPlayer::Play);
    chest.OnOpen.Connect(root, SpawnEffectAt(root, kind.OpenEffect));
    chest.OnOpen.Connect(cutter, [&cutter] { cutter.SetActive(false); });
}

Prefab ReadChest(const AssetNode& node)
{
    const ChestKind kind{.Looks = node["Model"].Reference<Model>(),
                         .Health = ReadFloat(node["Health"], HEALTH),
                         .Drops = ReadDropTable(node["Drops"]),
                         .IdleEffect = ReadEffectName(node["IdleEffect"]),
                         .HitEffect = ReadEffectName(node["HitEffect"]),
                         .OpenEffect = ReadEffectName(node["OpenEffect"])};
    // The builder holds its own copy of `kind`, so it needs neither the node nor this function's
    // locals when a chest is made. The values were checked above, once, as the file was read.
    return {"Chest", [kind](SceneObject& root) { BuildChest(root, kind); }};
}

} // namespace

const LootTemplates& Loot() { return *loot; }

void LoadLoot(AssetLoader& loader)
{
    // A chest or a bot takes the pick-up templates only when it is built, through GiveTo. What
    // matters is therefore that this file has been read before the first of them is made.
    loader.ReadFile("data/battle/loot.json", [](const AssetNode& root) {
        ReadRewardPickUps(root["PickUps"]);
        *deathLoot = ReadDropTable(root["DeathDrops"]);
        *loot = {ReadChest(root["Chest"]), ReadHealthPack(root["HealthPack"]), ReadPlacedCoins(root["Coins"]),
                 ReadPlacedTokens(root["Tokens"])};
    });
}

BotRewardOnDeath& AddDeathLoot(SceneObject& fighter)
{
    auto& dropper = fighter.Add<BotRewardOnDeath>();
    dropper.HealthController = fighter.GetComponent<Torvelin::HealthCore>();
    deathLoot->GiveTo(dropper);
    return dropper;
}

void PrewarmPickUps()
{
    // With three battle stats this makes 3 * 30 resource items, and the rewards add 3 * 10, so 120
    // objects.
    for (const BattleStatSo* stat : BattleStats().All()) {
        Pool::Prewarm(stat->ItemToCollect->ItemPrefab, ITEM_STOCK);
    }
    PrewarmRewardPickUps(REWARD_STOCK);
}

} // namespace Content
