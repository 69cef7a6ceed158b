/*
 * Builds the screen on which a strip of map pictures runs past a marker until one is chosen. The
 * selector made by AddStrip drives it all: AddMarker hangs a tick on its passing event, and a
 * punch and a sound on its selection event. The scene's own handler of that selection swaps the
 * labels, shows the rays and, a little later, prepares the arena. Library and pace come from
 * Maps(), which must be loaded before the scene is built.
 */
#include "content/roulette/RouletteScene.h"

#include "content/audio/Sounds.h"
#include "content/battle/scene/ArenaScene.h"
#include "content/roulette/Maps.h"
#include "content/scenes/SceneBasics.h"
#include "content/ui/Builder.h"
#include "content/ui/Icons.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/battle/roulette/MapLibrary.h"
#include "game/battle/roulette/MapSelector.h"
#include "torvelin/decoration/ScaleEffects.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

// The step from one picture to the next: 620 - 560 leaves a gap of 60 between cards.
constexpr float PICTURE_SPACING = 620.0f;
constexpr float CARD_SIZE = 560.0f;
/// One, two or three maps repeat evenly round a strip of this length, and it is longer than the widest screen.
constexpr int PICTURE_COUNT = 6;
// At a step of 620, pictures pass more often than this once the strip exceeds 620 / 0.05 = 12,400
// units a second.
constexpr float TICK_COOLDOWN = 0.05f;
/// Seconds after the choice: its flourish is over by then, and cannot stutter.
constexpr float PREPARATION_DELAY = 0.6f;

void BuildPicture(SceneObject& object)
{
    const auto root = Ui::Builder(object).Size(CARD_SIZE).Pin(Align::TopLeft);
    auto& view = root.Add<MapUIView>();
    view.RectTransform = root;
    // The icon starts without a sprite, and at 560 - 50 = 510 it stays smaller than its card.
    view.MapIcon = root.Card("Card", Theme().Blue).Icon(nullptr, CARD_SIZE - 50);
}

MapSelector& AddStrip(const Ui::Builder& screen)
{
    const auto band = screen.Shape("Band", Theme().Well).Height(CARD_SIZE + 160);
    // Wider than the screen, so that the last glide uncovers no gap where a picture has just wrapped round.
    band.Margin(Insets::Symmetric(-PICTURE_SPACING / 2, 0));
    auto& selector = band.Add<MapSelector>();
    selector.Library = Maps().Library;
    selector.MapContainer = band;
    selector.MapViewPrefab = {"MapPicture", BuildPicture};
    selector.BeginSpawnCount = PICTURE_COUNT;
    selector.MapViewWidth = PICTURE_SPACING;
    selector.MapSelectDuration = Maps().SpinSeconds;
    selector.TopSpeed = Maps().TopSpeed;
    selector.AnimationBeginDelay = Maps().BeginDelay;
    selector.LoadMapDelay = Maps().LoadDelay;
    return selector;
}

/// The frame and the two pointers that mark the middle.
void AddMarker(const Ui::Builder& screen, MapSelector& selector)
{
    // The frame is 604 wide, less than the step of 620, so it does not reach the pictures beside a
    // centred one.
    const auto marker = screen.Shape("Marker", Color::Clear(), Theme().PanelRadius).Size(CARD_SIZE + 44);
    marker.Outlined(Theme().GoldText, 18);
    marker.Icon(Icons::Pointer, 150).Pin(Align::Top, 0, 30);
    marker.Icon(Icons::Pointer, 150).Pin(Align::Bottom, 0, -30).Turn(180);

    auto& punch = marker.Add<PunchScaleFx>();
    punch.PunchScale = 0.08f;
    selector.OnMapSelected.Connect(punch, &PunchScaleFx::TriggerFx);

    SfxPlayer& tick = AddUiSfx(screen.Object(), SoundEffects::BattleLoadingSelectorPassMap);
    tick.Cooldown = TICK_COOLDOWN;
    selector.OnMapPassedMiddle.Connect(tick, &SfxPlayer::Play);
    selector.OnMapSelected.Connect(AddUiSfx(screen.Object(), SoundEffects::BattleLoadingSelectorSelectMap),
                                   &SfxPlayer::Play);
}

} // namespace

void BuildRouletteScene()
{
    AddAudioListener(AddSceneBasics().GetObject());

    const auto screen = Ui::Builder::Screen("Roulette");
    screen.Backdrop();
    const auto rays = screen.Rays(1900).Hidden();
    screen.Ribbon("Next arena", Theme().Purple).At(Align::Center, 0, 720);
    const auto status = screen.Label("Choosing a map...", Theme().HeadingFont).At(Align::Center, 0, -640);
    const auto name = screen.Label("", Theme().HugeFont).At(Align::Center, 0, -640).Tint(Theme().GoldText);
    name.PopsIn().Hidden();

    MapSelector& selector = AddStrip(screen);
    AddMarker(screen, selector);
    // The builders are captured by copy, because these locals are gone when the selection comes.
    selector.OnMapSelected.Connect(selector, [=, &selector] {
        status.Hidden();
        // The choice is looked up once, so the name shown and the arena prepared after the delay
        // are the same map.
        const MapSo& map = *selector.NearestToMiddle().MapData;
        Tweens::DelayedCall(selector, PREPARATION_DELAY, [&map] { PrepareArena(map.MapSceneIndex); });
        name.Get<TextBlock>().SetText(map.MapName);
        // The name takes the place of the status line, which stood at the same spot.
        name.Object().SetActive(true);
        rays.Object().SetActive(true);
    });
}

} // namespace Content
