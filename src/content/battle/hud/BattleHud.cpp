/*
 * Builds the battle's screen: a hurt flash at the back, and over it a HUD group with the joystick,
 * the resource lines and the kill feed. AddBattleHud comes first and returns that group, to which
 * the standings and the lava timer can then be added. The blocks are wired to the battle's shared
 * values and events, so they update themselves after being built. Whatever is put in the group
 * disappears with it when the battle ends.
 */
#include "content/battle/hud/BattleHud.h"

#include "content/battle/BattleShared.h"
#include "content/battle/hud/ResourceLines.h"
#include "content/battle/stats/BattleStats.h"
#include "content/battle/weapons/Weapons.h"
#include "content/ui/Icons.h"
#include "content/wiring/Wiring.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/GestureRecognizer.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/camera/RangeFraming.h"
#include "game/battle/kills/KillFeed.h"
#include "game/battle/lava/LavaViews.h"
#include "game/battle/movement/JoystickMovement.h"
#include "torvelin/buttons/PressReleaseGesture.h"
#include "torvelin/decoration/ScaleEffects.h"
#include "torvelin/joystick/TorvelinJoystick.h"
#include "torvelin/values/ValueTexts.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float MARGIN = 36.0f;
// The status line ends at 64 + 96 = 160, which leaves a gap of 36, the same as MARGIN, above the
// resources.
constexpr float STATUS_TOP = 64.0f;
constexpr float STATUS_HEIGHT = 96.0f;
constexpr float RESOURCES_TOP = 196.0f;
constexpr float FEED_TOP = 400.0f;

constexpr float HURT_ALPHA = 0.75f;
constexpr float HURT_SECONDS = 0.4f;

void AddJoystick(const Ui::Builder& hud)
{
    // It takes touches all over the screen, and reaches below it so that its centre, where the base rests, is low.
    const auto area = hud.Group("Joystick").Height(Length::Percent(1.66f)).At(Align::Top);
    // The area is 1.66 screens high and hangs from the top, so its centre lies at 0.83 of the
    // screen's height, measured from the top.
    const auto base = area.Shape("Base", Theme().Ink.WithAlpha(0.25f), INFINITE).Size(340);
    base.Outlined(Theme().Text.WithAlpha(0.7f), 8);
    const auto knob = base.Card("Knob", Theme().Blue).Radius(INFINITE).Size(150);

    auto& joystick = area.Add<TorvelinJoystick>();
    joystick.JoystickName = JoystickMovement::JOYSTICK_NAME;
    joystick.Visuals = base;
    joystick.Knob = knob;
    area.Add<GestureRecognizer>();
    // Presses anywhere in the area go through this gesture to the joystick, so a touch need not
    // begin on the base.
    auto& gesture = area.Add<PressReleaseGesture>();
    gesture.OnPressed.Connect(joystick, &TorvelinJoystick::OnPress);
    gesture.OnReleased.Connect(joystick, &TorvelinJoystick::OnRelease);
    // The joystick is switched off by itself, besides being hidden with the HUD.
    OnEvent(hud.Object(), BattleEvents().Ended).Connect(joystick, [&joystick] { joystick.SetEnabled(false); });
}

/// Red from all four edges, for every hit that the player takes.
void AddHurtFlash(const Ui::Builder& screen)
{
    const auto flash = screen.Group("HurtFlash").Hidden();
    // Each edge is red at the rim and fades to transparent along `inwards`. Y points up, so the
    // top edge fades towards {0, -1}.
    const auto addEdge = [&](Align side, Vector2 inwards, Length width, Length height) {
        const auto edge = flash.Shape("Edge", Theme().Red.Main).Size(width, height).At(side);
        edge.Get<UiBlock2D>().Gradient = {
            .Enabled = true, .Color = Theme().Red.Main.WithAlpha(0), .Direction = inwards, .IsOverlay = false};
    };
    addEdge(Align::Left, {1, 0}, 150, Ui::FILL);
    addEdge(Align::Right, {-1, 0}, 150, Ui::FILL);
    addEdge(Align::Top, {0, -1}, Ui::FILL, 260);
    addEdge(Align::Bottom, {0, 1}, Ui::FILL, 260);

    // One mask tints all four edges, so a single tween fades them together.
    auto& mask = flash.Add<ClipMask>();
    const auto show = [&mask] {
        mask.GetObject().SetActive(true);
        mask.Tint.A = HURT_ALPHA;
        // A running fade has to go before the next begins, or it would keep lowering the alpha and
        // hide the flash too early. A hit 0.2 seconds into a fade starts again at 0.75 and gets
        // its full 0.4 seconds.
        Tweens::Kill(mask);
        Tweens::Value(mask, HURT_ALPHA, 0.0f, HURT_SECONDS, [&mask](float alpha) {
            mask.Tint.A = alpha;
        }).OnComplete([&mask] { mask.GetObject().SetActive(false); });
    };
    // The player writes its transform to the shared value as it is created, so the lookup waits
    // for the start moment. It hangs on the screen because the flash is hidden and inactive until
    // the first hit. A player with an ActorHealth must exist by then.
    OnMoment(screen.Object(), ExecutionTime::Started).Connect(mask, [&mask, show] {
        BattleValues().PlayerTransform->Value()->GetObject().GetComponent<ActorHealth>()->OnTakeDamageEvent.Connect(
            mask, show);
    });
}

// Lays out one line of the feed: killer, weapon, victim. The names and the icon are empty until
// KillInfoText fills them, and the FIT widths let the plate grow with the names.
void BuildKillRow(SceneObject& object)
{
    const auto root = Ui::Builder(object).Size(Ui::FIT, 76).At(Align::Right);
    const auto row = root.Shape("Plate", Theme().Backdrop.Main, INFINITE).Width(Ui::FIT).AsRow(14);
    row.Padding({.Left = 28, .Right = 28});
    auto& text = root.Add<KillInfoText>();
    text.Plate = row;
    text.KillerNameTextBlock = row.Label("", Theme().BodyFont).Tint(Theme().GoldText);
    text.KillerWeaponIconBlock = row.Icon(nullptr, 84);
    text.VictimNameTextBlock = row.Label("", Theme().BodyFont);
    text.WeaponStatSo = BattleStats().Damage;
    text.WeaponEvolutions = Weapons().Evolutions;
}

void AddKillFeed(const Ui::Builder& hud)
{
    const auto feed = hud.Group("KillFeed").Margin({MARGIN, MARGIN, FEED_TOP, 0}).AsColumn(8);
    // The drawer gets a template rather than rows, so the feed starts empty.
    feed.Add<KillInfoDrawer>().KillInfoTextPrefab = Prefab("KillRow", BuildKillRow);
}

/// A dark pill in the top line, with an icon over its left end. Returns its label.
Ui::Builder FillPill(const Ui::Builder& room, const Icons::Picture& icon, Color color)
{
    const auto pill = room.Shape("Pill", color, INFINITE).Margin({.Left = 30}).Outlined();
    // Added after the pill, to lie over it. At 120 it stands out 12 above and below a pill of 96,
    // and 30 to the left because of the pill's margin. The label starts at 30 + 80 = 110, close to
    // the icon's right side.
    room.Icon(icon, 120).At(Align::Left);
    return pill.Label("", Theme().HeadingFont).Size(Ui::FILL, Ui::FILL).Margin({.Left = 80, .Right = 24});
}

// Two links to the same value: one rewrites the text, the other punches the scale of the whole
// counter, icon included, at each change.
void AddCounter(const Ui::Builder& counter, const Icons::Picture& icon, IntRef* count)
{
    const auto label = FillPill(counter.Size(230, STATUS_HEIGHT), icon, Theme().Backdrop.Main);
    label.Add<RefValueText>().Elements = {{.Reference = count, .AutoUpdate = true}};
    OnChange(counter.Object(), count).Connect(counter.Add<PunchScaleFx>(), &PunchScaleFx::TriggerFx);
}

} // namespace

// The order is also the drawing order: the flash lies under the HUD, and the joystick's large area
// under the rest of the HUD.
Ui::Builder AddBattleHud()
{
    const auto screen = Ui::Builder::Screen("BattleScreen");
    AddHurtFlash(screen);
    // A group of its own, so that hiding it at the end leaves the screen and the hurt flash in
    // place.
    const auto hud = screen.Group("Hud");
    AddJoystick(hud);
    const auto resources = hud.Row("Resources").Margin({MARGIN, MARGIN, RESOURCES_TOP, 0}).At(Align::Top);
    AddResourceLines(resources);
    // The framing is optional. A scene without a RangeFraming gets the same HUD, and the camera is
    // just not told about the resource lines overhead.
    if (const Ref<RangeFraming> framing = SceneObject::FindAny<RangeFraming>()) {
        framing->Overhead = resources;
    }
    AddKillFeed(hud);
    // After the battle's own listeners, some of which are on the HUD.
    BattleEvents().Ended->OnRaise.Connect(hud.Object(), [hud] { hud.Hidden(); });
    return hud;
}

void AddStandings(const Ui::Builder& hud)
{
    // Offsets are added to the anchored corner with Y up, so moving down takes a negative
    // STATUS_TOP, and the right-hand counter moves inwards with a negative MARGIN.
    AddCounter(hud.Group("Alive").At(Align::TopLeft, MARGIN, -STATUS_TOP), Icons::FighterHead,
               BattleValues().AliveCount);
    AddCounter(hud.Group("Kills").At(Align::TopRight, -MARGIN, -STATUS_TOP), Icons::Skull, BattleValues().PlayerKills);
}

// Two pills share one place, a dark one for the wait and a red, pulsing one for the shrinking. The
// timer component holds both, each with its own label and countdown value.
void AddLavaTimer(const Ui::Builder& hud)
{
    const auto root = hud.Group("LavaTimer").Size(330, STATUS_HEIGHT).At(Align::Top, 0, -STATUS_TOP);
    const auto waiting = root.Group("Waiting");
    const auto shrinking = root.Group("Shrinking").Pulses(0.04f).Hidden();

    auto& timer = root.Add<ShrinkTimerUi>();
    timer.CooldownState = waiting;
    timer.CooldownText = FillPill(waiting, Icons::Flame, Theme().Backdrop.Main);
    timer.ShrinkingState = shrinking;
    timer.ShrinkTimerText = FillPill(shrinking, Icons::Flame, Theme().Red.Main);
    timer.ShrinkStartCountdown = BattleValues().LavaWaitTimer;
    timer.ShrinkCountdown = BattleValues().LavaShrinkTimer;

    // The flag picks the state: true shows the shrinking pill, false goes back to the wait for the
    // next shrinking.
    OnChange(root.Object(), BattleValues().IsLavaShrinking).Connect(timer, [&timer] {
        if (BattleValues().IsLavaShrinking->Value()) {
            timer.ShowShrinking();
        } else {
            timer.ShowCountdown();
        }
    });
    // After the last shrinking there is nothing left to count, so the whole timer goes, whichever
    // state it is in.
    OnEvent(root.Object(), BattleEvents().LavaFinished).Connect(timer, [root] { root.Hidden(); });
}

} // namespace Content
