/*
 * Builds what hovers over a fighter and what lies at its feet as UI blocks placed in the world.
 * The info bar is laid out in UI units and scaled down as a whole, while the ground marks are
 * measured in world units and turned flat. Each public function hangs its blocks on the given
 * parent and then hands them to a game component, which changes them during the battle. Texts and
 * bar fills therefore start empty here.
 */
#include "content/battle/fighters/FighterMarks.h"

#include "content/battle/BattleShared.h"
#include "content/ui/Builder.h"
#include "content/ui/Icons.h"
#include "content/wiring/Wiring.h"
#include "engine/ui/ScreenSpace.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/actors/TargetedIndicator.h"
#include "game/battle/detection/RangeIndicator.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/menus/widgets/ActorInfoBar.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/health/HealthBar.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// World units to a UI unit: from the battle's camera, the theme's sizes then look as they do on a screen.
constexpr float UI_SCALE = 0.012f;
constexpr Vector3 OVER_THE_HEAD{0, 2.1f, 0};
/// Keeps a ring from flickering in the ground.
constexpr Vector3 ON_THE_GROUND{0, 0.06f, 0};

/// A block that lies on the ground and is measured in world units.
Ui::Builder AddGroundMark(SceneObject& parent, std::string name)
{
    SceneObject& mark = parent.AddChild(std::move(name), ON_THE_GROUND);
    // Blocks stand upright by default, so a quarter turn about X lays them down. UI_SCALE is not
    // applied here, so a size of 1.8 is 1.8 world units.
    mark.GetTransform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    return Ui::Builder(mark);
}

// The INFINITE corner radius rounds a square block into a circle. A `fillAlpha` of 0 leaves just
// the outline.
Ui::Builder AddRing(const Ui::Builder& mark, Color color, float width, float fillAlpha)
{
    return mark.Shape("Ring", color.WithAlpha(fillAlpha), INFINITE).Outlined(color, width);
}

TorvelinProgressBar& AddBarLayer(const Ui::Builder& inside, std::string name, const Swatch& swatch)
{
    const auto layer = inside.Group(std::move(name));
    auto& bar = layer.Add<TorvelinProgressBar>();
    bar.Background = layer;
    // Anchored at the left with no width, so the bar grows rightwards once it is given a value.
    bar.Fill = layer.Shape("Fill", swatch.Main, 9).Paint(swatch).Width(0).At(Align::Left);
    return bar;
}

void AddHealthBar(const Ui::Builder& track, const Swatch& swatch, ActorHealth& health)
{
    // The wide left margin clears the level badge. In AddInfoBar the track starts at 14 - 95 = -81
    // and the badge ends at -88 + 31 = -57, so the bars start at -59, right at the badge's edge.
    const auto inside = track.Group("Inside").Margin({.Left = 22, .Right = 5, .Top = 5, .Bottom = 5});
    auto& bar = track.Add<HealthBar>();
    bar.HealthController = health;
    // Added from back to front: the two delayed bars show where they reach past the current
    // health, which is drawn over them.
    bar.DamageDelayedBar = AddBarLayer(inside, "Damage", {.Light = Theme().Text, .Main = Theme().Text, .Dark = {}});
    bar.HealDelayedBar = AddBarLayer(inside, "Heal", Theme().Yellow);
    bar.CurrentHealthBar = AddBarLayer(inside, "Health", swatch);
    bar.HealthText = inside.Label("", Theme().SmallestFont);
    bar.BarsParent = track;
}

} // namespace

ActorInfoBar& AddInfoBar(SceneObject& parent, FighterSide side, NicknameHolder& nickname, ActorHealth& health)
{
    SceneObject& object = parent.AddChild("InfoBar", OVER_THE_HEAD);
    object.GetTransform().SetLocalScale(UI_SCALE);
    // Over the damage numbers, of which a volley would bury it.
    object.Add<WorldSpace>().SortOrder = 1;
    // A root without size is a point over the head, from which the offsets below are measured. The
    // track, 190 wide, comes out at 190 * 0.012 = 2.28 world units.
    const auto root = Ui::Builder(object).Size(0);
    const bool isPlayer = side == FighterSide::Player;

    const auto track = root.Shape("HealthBar", Theme().Ink, 14).Size(190, 42).At(Align::Center, 14, 72);
    AddHealthBar(track, isPlayer ? Theme().Green : Theme().Red, health);

    const auto badge = root.Shape("Level", Theme().Blue.Main, INFINITE).Size(62).At(Align::Center, -88, 72);
    badge.Paint(isPlayer ? Theme().Blue : Theme().Purple).Outlined(Theme().Ink, 5);

    auto& infoBar = object.Add<ActorInfoBar>();
    infoBar.NickHolder = nickname;
    infoBar.LevelText = badge.Label("", Theme().SmallestFont);
    infoBar.NicknameText = root.Label("", Theme().SmallFont).At(Align::Center, 10, 124);
    return infoBar;
}

TargetedIndicator& AddTargetRings(SceneObject& parent)
{
    // Stays visible, unlike the two below, which start hidden and are handed to the
    // TargetedIndicator. The sizes 1.8, 2.2 and 2.7 nest the three marks round the same point.
    AddRing(AddGroundMark(parent, "RivalRing").Size(1.8f), Theme().Red.Main, 0.1f, 0.3f);

    const auto passive = AddGroundMark(parent, "InRange").Size(2.2f).Hidden();
    AddRing(passive, Theme().Text.WithAlpha(0.9f), 0.12f, 0.0f);

    const auto active = AddGroundMark(parent, "UnderFire").Size(2.7f).Hidden();
    active.Icon(Icons::TargetRing, 2.7f).Tint(Theme().Red.Main).Pulses();

    auto& rings = parent.Add<TargetedIndicator>();
    rings.PassiveIndicator = passive;
    rings.ActiveIndicator = active;
    // A dead player's detector no longer takes its rings away.
    OnEvent(parent, BattleEvents().Ended).Connect(rings, [&rings] { rings.SetTargeted(false, false); });
    return rings;
}

void AddPlayerRings(SceneObject& parent, WeaponSpawner& weapon)
{
    AddRing(AddGroundMark(parent, "OwnRing").Size(1.9f), Theme().Blue.Main, 0.14f, 0.35f);

    // Has no size until the RangeIndicator, which gets both the block and the weapon's spawner,
    // sets one. The two rings inside fill the block and so follow it.
    const auto range = AddGroundMark(parent, "RangeRing").Size(0);
    // A dark band showing on both sides of the white line is what makes it read on snow.
    AddRing(range, Theme().Ink.WithAlpha(0.5f), 0.3f, 0.0f).Margin(Ui::Insets::All(-0.07f));
    // Added second, to lie over the dark ring. That one is 0.3 - 0.16 = 0.14 wider and reaches
    // 0.07 further out, which leaves 0.07 of it on either side.
    AddRing(range, Theme().Text.WithAlpha(0.9f), 0.16f, 0.07f);
    auto& indicator = range.Add<RangeIndicator>();
    indicator.RangeBlock = range;
    indicator.Spawner = weapon;
}

} // namespace Content
