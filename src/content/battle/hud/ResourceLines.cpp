#include "content/battle/hud/ResourceLines.h"

#include "content/battle/BattleShared.h"
#include "content/battle/stats/BattleStats.h"
#include "content/effects/Particles.h"
#include "content/progression/FlyingRewards.h"
#include "content/wiring/Wiring.h"
#include "engine/assets/Wanted.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "game/battle/arena/ObjectDespawner.h"
#include "game/battle/items/ResourceFlyTarget.h"
#include "game/battle/stats/BattleStatSo.h"
#include "game/battle/stats/ItemSo.h"
#include "game/menus/widgets/ResourceUi.h"
#include "torvelin/bars/TorvelinProgressBar.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

const Wanted<ParticleEffect> SPARKLE{"effects/gathering/PickUpSparkle.json", "the resource counters"};

constexpr float LINE_HEIGHT = 150.0f;
// On a 9:21 screen a line is about 340 units wide: the level's text and the resource's icon share what the tile leaves.
constexpr float TILE_SIZE = 112.0f;
constexpr float BAR_HEIGHT = 58.0f;
constexpr float RESOURCE_ICON_SIZE = 60.0f;
constexpr float DELTA_SECONDS = 0.7f;
constexpr float DELTA_RISE = 70.0f;
// What flies to the lines at one time: the gains over all of them, and the icons of each resource, of which a magnet
// takes up to ten a scan. They are made during the countdown, where the time they take is not felt.
constexpr int GAIN_STOCK = 8;
constexpr int ICON_STOCK = 12;
constexpr float STOCKING_DELAY = 1.0f;

void BuildDeltaText(SceneObject& object)
{
    // The spawner wants the text on the root, so this takes a label's style.
    auto& text = object.Add<TextBlock>();
    text.SetStyle({.FontSize = Theme().BodyFont,
                   .OutlineWidth = Theme().TextOutline,
                   .OutlineDrop = Theme().TextDrop,
                   .OutlineColor = Theme().Ink});
    object.Add<ObjectDespawner>().DespawnTime = DELTA_SECONDS;
    OnMoment(object, ExecutionTime::Enabled).Connect(text, [&text] {
        Tweens::Value(text, 0.0f, 1.0f, DELTA_SECONDS, [&text](float share) {
            text.SetPosition(0, share * DELTA_RISE);
            text.Color = Theme().Green.Light.WithAlpha(Clamp01(3 * (1 - share)));
        }).SetEase(Ease::Linear);
    });
}

const Swatch& SwatchOf(ResourceType type)
{
    switch (type) {
    case ResourceType::Damage:
        return Theme().Orange;
    case ResourceType::Health:
        return Theme().Purple;
    default:
        return Theme().Blue;
    }
}

/// Sparks that spray out from behind a line. Particles are drawn in the world, so they need a place there.
ParticleSystem& AddSparksBehind(const BattleStatSo& stat, Color color)
{
    SceneObject& anchor = SceneObject::Create(stat.Name + " Fly Target");
    auto& target = anchor.Add<ResourceFlyTarget>();
    target.UiTargetRef = FlyTargetOf(stat);
    // Any further would be nearer the middle of the screen too.
    target.DistanceFromCamera = 0.0f;
    ParticleSystem& sparks = AddParticles(anchor, SPARKLE);
    sparks.Tint = color;
    return sparks;
}

void AddLine(const Ui::Builder& row, BattleStatSo& stat, const Prefab& deltaText)
{
    const UiTheme& theme = Theme();
    const Swatch& swatch = SwatchOf(stat.ItemToCollect->ResourceType);
    const auto line = row.Card(stat.Name, theme.Panel).Height(LINE_HEIGHT);
    line.MaxWidth(400).Padding(12);
    const auto tile = line.Card("Tile", swatch).Radius(26).Size(TILE_SIZE).At(Align::Left);
    const auto details = line.Group("Details").Margin({.Left = TILE_SIZE + 12, .Right = 4, .Bottom = 2});
    const auto bar = details.Bar("Progress", swatch).Height(BAR_HEIGHT).At(Align::Bottom);
    // Over the bar's right end, in the band that the level leaves, clear of both on the narrowest screen.
    const auto resource = details.Icon(nullptr, RESOURCE_ICON_SIZE).Named("Resource").At(Align::TopRight);

    auto& ui = line.Add<ResourceUi>();
    ui.PlayerInventory = BattleValues().PlayerInventory;
    ui.StatData = &stat;
    ui.IconBlock = tile.Icon(nullptr, TILE_SIZE - 6);
    ui.LevelTextBlock = details.Label("", theme.BodyFont).At(Align::TopLeft, 6, 2);
    ui.ResourceIconBlock = resource;
    ui.ProgressBar = bar;
    ui.AmountTextBlock = bar.Label("", theme.SmallFont);

    auto& deltas = line.Group("Gains").Size(0).Pin(Align::BottomRight, -60, -100).Add<ResourceDeltaTextSpawner>();
    deltas.Prefab = deltaText;
    MarkFlyTarget(resource.Object(), FlyTargetOf(stat));
    deltas.OnSpawn.Connect(AddSparksBehind(stat, swatch.Light), &ParticleSystem::Play);
    ui.DeltaTextSpawner = deltas;
}

} // namespace

void AddResourceLines(const Ui::Builder& row)
{
    const Prefab deltaText("ResourceGain", BuildDeltaText);
    OnMoment(row.Object(), Torvelin::ExecutionTime::Started, STOCKING_DELAY).Connect(row.Object(), [deltaText] {
        Pool::Prewarm(deltaText, GAIN_STOCK);
        for (const BattleStatSo* stat : BattleStats().All()) {
            Pool::Prewarm(stat->ItemToCollect->FlyingIcon, ICON_STOCK);
        }
    });
    for (BattleStatSo* stat : BattleStats().All()) {
        AddLine(row, *stat, deltaText);
    }
}

} // namespace Content
