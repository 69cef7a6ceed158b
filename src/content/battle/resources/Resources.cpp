/*
 * Reads the three gatherables from their file and turns each into a prefab. Reading gathers an
 * entry's checked values in a ResourceKind, which the prefab's lambda keeps a copy of. When the
 * prefab is built, BuildResource adds the health, the item spawner, the obstacle, the models and
 * the labels to the root, and hands the ResourceObject its references to them. Last, it connects
 * the hit and gathered events to the sound and the effects.
 */
#include "content/battle/resources/Resources.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/resources/PropParts.h"
#include "content/effects/Particles.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/effects/FloatingNumber.h"
#include "engine/render/Model.h"
#include "game/battle/gathering/NearbyReveal.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/stats/BattleStatSo.h"
#include "torvelin/health/HealthCore.h"
#include "torvelin/hud/FloatingTextSpawner.h"

namespace Content {

using namespace Engine;
using namespace Game;

namespace {

/// The items that a resource gives out as it is gathered, each a pick-up of its own.
constexpr Bounds<int> GIVEN_ITEMS{1, 100};
/// Much more, and the tutorial's player cannot gather a pile in the time the lesson waits.
constexpr Bounds<float> HEALTH{1.0f, 10'000.0f};

// The count at 3.2, the numbers at 3.8 and the warning at 4.4 are stacked over the obstacle's
// capsule, whose top is at 2.55.
constexpr float COUNT_HEIGHT = 3.2f;
constexpr float WARNING_HEIGHT = 4.4f;
constexpr float NUMBER_HEIGHT = 3.8f; ///< Clear of the bar over a fighter who stands in front.
// In UI units, like the fonts below: at a label scale of 0.01 the icon is 0.56 world units wide.
constexpr float ICON_SIZE = 56.0f;
constexpr float COUNT_FONT = 48.0f;
constexpr float WARNING_FONT = 60.0f;

/// One entry of the file.
struct ResourceKind {
    // Serves twice: the ResourceObject gets the stat itself, and the spawner gets the item in its
    // ItemToCollect.
    BattleStatSo* Stat = nullptr;
    const Model* Looks = nullptr; ///< The nodes in its "Stages" go as it is worn down.
    float Health = 0.0f;
    int TotalCount = 0;
    Torvelin::SoundEffects HitSound{};
    std::string HitEffect;
    std::string GatheredEffect;
    Prefab DamageNumber;
};

// Filled by the callback in LoadResources, so Resources() has templates to give only after the
// file is read.
Static<ResourceTemplates> resources;

// Puts two versions of the same model under one root: the merged one, drawn in a single call, and
// the instance with separate parts.
void AddModels(ResourceObject& resource, const Model& model)
{
    SceneObject& root = resource.GetObject().AddChild("Model");
    resource.ModelRoot = root.GetTransform();
    resource.FullModel = AddWholeModel(root, model);
    resource.DamagedModel = model.Instantiate(root);
    // ReadModelWith is given the same node name when the file is read; rename it in both places.
    resource.CollectiblesRoot = resource.DamagedModel->RequireChild("Stages").GetTransform();
    // The whole model stands in for the stages until the first hit shows them.
    for (const Transform* stage : resource.CollectiblesRoot->Children()) {
        stage->GetObject().SetActive(false);
    }
}

// Adds three displays, each on a child of its own: the count with its icon, the warning of the
// highest level, and the spawner of the damage numbers.
void AddLabels(ResourceObject& resource, const Prefab& damageNumber)
{
    SceneObject& root = resource.GetObject();
    SceneObject& nearby = root.AddChild("Nearby");
    auto& reveal = root.Add<NearbyReveal>();
    // The reveal sits on the root and the count on a separate child, so whatever is done to the
    // holder leaves the reveal itself alone.
    reveal.Holder = nearby;
    reveal.Player = BattleValues().PlayerTransform;
    const Ui::Builder count = AddWorldLabel(nearby, "Count", COUNT_HEIGHT).PopsIn();
    resource.CountCanvas = count;
    resource.ResourceIcon = count.Icon(nullptr, ICON_SIZE);
    resource.RemainingCountText = count.Label("", COUNT_FONT);

    SceneObject& warning = root.AddChild("MaxWarning", Vector3::Up() * WARNING_HEIGHT);
    // At scale 0 the warning is active but unseen. The label's own 0.01 sits on a holder inside,
    // so a scale of 1 on this transform shows it at its proper size.
    warning.GetTransform().SetLocalScale(0.0f);
    AddWorldLabel(warning, "Warning", 0.0f).Label("MAX LEVEL", WARNING_FONT).Tint(Theme().GoldText);
    resource.MaxWarningText = warning.GetTransform();

    resource.DamageTextSpawner =
        root.AddChild("Numbers", Vector3::Up() * NUMBER_HEIGHT).Add<Torvelin::FloatingTextSpawner>();
    resource.DamageTextSpawner->Prefab = damageNumber;
}

void BuildResource(SceneObject& root, const ResourceKind& kind)
{
    root.Add<Torvelin::BasicHealth>().MaxHealth = kind.Health;
    auto& spawner = root.Add<ItemSpawner>();
    spawner.ItemToSpawn = kind.Stat->ItemToCollect;
    spawner.IgnoreLayer = Mask::NOT_GROUND;

    auto& resource = root.Add<ResourceObject>();
    resource.EffectedStat = kind.Stat;
    resource.TotalCount = kind.TotalCount;
    resource.NavmeshCutter = MakeObstacle(root, Layer::RESOURCE);
    AddModels(resource, *kind.Looks);
    AddLabels(resource, kind.DamageNumber);

    // The hit event has two listeners, a sound and an effect, while the gathered event below gets
    // an effect and no sound here.
    resource.OnHitEvent.Connect(AddWorldSfx(root, kind.HitSound), &Torvelin::SfxPlayer::Play);
    resource.OnHitEvent.Connect(root, SpawnEffectAt(root, kind.HitEffect));
    resource.OnGatheredEvent.Connect(root, SpawnEffectAt(root, kind.GatheredEffect));
}

Prefab ReadDamageNumber(const AssetNode& node)
{
    // Colour and height are read now, in the captures, and not when a number is built. The prefab
    // thus needs no node after loading.
    return {"GatherNumber",
            [color = node["Color"].Color(), height = node["Height"].PositiveFloat()](SceneObject& root) {
                auto& number = root.Add<FloatingNumber>();
                number.Color = color;
                number.Height = height;
            }};
}

Prefab ReadResource(const AssetNode& file, const std::string& name, const Prefab& damageNumber)
{
    // The name is both the key in the file and the name of the prefab.
    const AssetNode node = file[name];
    const ResourceKind kind{.Stat = node["Stat"].Reference<BattleStatSo>(),
                            .Looks = ReadModelWith(node["Model"], {"Stages"}),
                            .Health = ReadFloat(node["Health"], HEALTH),
                            .TotalCount = ReadInt(node["TotalCount"], GIVEN_ITEMS),
                            .HitSound = node["HitSound"].Enum<Torvelin::SoundEffects>(),
                            .HitEffect = ReadEffectName(node["HitEffect"]),
                            .GatheredEffect = ReadEffectName(node["GatheredEffect"]),
                            .DamageNumber = damageNumber};
    // Captured by copy, because `kind` ends with this function. The stat and the model in it are
    // still plain pointers, so those assets must stay loaded as long as the prefab is used.
    return {name, [kind](SceneObject& root) { BuildResource(root, kind); }};
}

} // namespace

const ResourceTemplates& Resources() { return *resources; }

void LoadResources(AssetLoader& loader)
{
    loader.ReadFile("data/battle/resources.json", [](const AssetNode& root) {
        // Read once and copied into each of the three kinds, so they all show the same numbers.
        const Prefab number = ReadDamageNumber(root["DamageNumber"]);
        *resources = {ReadResource(root, "Log", number), ReadResource(root, "Gear", number),
                      ReadResource(root, "Elixir", number)};
    });
}

} // namespace Content
