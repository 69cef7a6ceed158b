/*
 * Lays out the first battle as an ordered run of tutorial steps, and creates what those steps
 * bring onto the field. AddBattleLessons adds them in the order of play: walking, gathering logs
 * and gears, the rival's arrival, a first attack, the elixir, a second attack, healing, the duel
 * and the loot. The helpers add their step to the shared Lessons, fill in its goal and hang a
 * marker on it that finds its target through a callback. Resources and the health pack are created
 * at once but handed to Lessons to reveal, while the rival is switched off until it arrives.
 * Moving a call therefore moves its step.
 */
#include "content/tutorial/BattleLessons.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/loot/Loot.h"
#include "content/battle/resources/Resources.h"
#include "content/battle/stats/BattleStats.h"
#include "content/battle/weapons/Weapons.h"
#include "content/effects/Particles.h"
#include "content/tutorial/Lessons.h"
#include "content/tutorial/TutorialMarker.h"
#include "content/tutorial/TutorialRival.h"
#include "content/ui/Icons.h"
#include "content/wiring/Wiring.h"
#include "engine/assets/Wanted.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/menus/tutorial/BattleObjectives.h"
#include "game/menus/tutorial/OpponentHelpers.h"
#include "game/menus/tutorial/TutorialSequence.h"
#include "game/menus/tutorial/TutorialTriggers.h"
#include "game/menus/tutorial/UnneededPackRemover.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

const Wanted<ParticleEffect> POOF{"effects/gathering/Poof.json", "the tutorial"};

// How high the marker's arrow floats over each kind of goal, and the radius of its ring.
constexpr float OVER_GROUND = 0.6f;
constexpr float OVER_PICK_UP = 1.8f;
constexpr float OVER_RESOURCE = 3.4f;
constexpr float OVER_FIGHTER = 4.6f;
constexpr float THING_RING = 1.4f;

/// How deep the elixir waits for the rival to uncover it.
constexpr float BURIED_DEPTH = 2.5f;
constexpr float RAISER_RADIUS = 1.0f;

constexpr float HAND_SIZE = 260.0f;
constexpr float HAND_TRAVEL = 170.0f;
constexpr float HAND_SECONDS = 1.1f;

// An empty ref gives an empty ref, so the marker callbacks can pass on a goal that is not there
// without a check of their own.
template <class T>
Ref<Transform> PlaceOf(Ref<T> thing)
{
    return thing ? Ref(thing->GetTransform()) : nullptr;
}

// The position is read when the object starts, not when this is called, so the object may still be
// moved in between.
void PoofsIn(SceneObject& object)
{
    OnMoment(object, ExecutionTime::Started).Connect(object, [&object] {
        Pool::Spawn(PooledParticles(POOF), object.GetTransform().Position());
    });
}

SceneObject& AddTrigger(SceneObject& parent, std::string name, Vector3 position, float radius)
{
    SceneObject& object = parent.AddChild(std::move(name), position);
    // The collider is a trigger, so it reports what enters without blocking it, and its layer
    // keeps it apart from the fighters.
    object.Layer = Layer::DETECTOR;
    object.Add<SphereCollider>(radius).SetTrigger(true);
    return object;
}

/// A hand that pushes the joystick forwards, over and over, for as long as `lesson` is shown.
void AddDragHand(SceneObject& lesson, const Ui::Builder& hud)
{
    const auto hand = hud.Find("Joystick").Group("DragHand").Size(HAND_SIZE).Hidden();
    hand.Icon(Icons::Hand, HAND_SIZE).At(Align::Center, 0, -HAND_SIZE / 2);
    // The callback moves the whole group, so the icon keeps its own offset inside it. `hand` is
    // captured by value because the tween runs on long after this function has returned.
    Tweens::Value(hand.Object(), 0.0f, HAND_TRAVEL, HAND_SECONDS, [hand](float y) { hand.Block().SetY(y); })
        .SetEase(Ease::InOutCubic)
        .SetLoops(Tween::FOREVER);
    // The hand hangs under the joystick, not under the lesson, so it does not appear and vanish
    // with the lesson by itself; these two connections tie them together.
    OnMoment(lesson, ExecutionTime::Enabled).Connect(hand.Object(), [hand] { hand.Object().SetActive(true); });
    OnMoment(lesson, ExecutionTime::Disabled).Connect(hand.Object(), [hand] { hand.Hidden(); });
}

/// Returns the step's object.
SceneObject& AddWalk(Lessons& lessons, Lesson lesson, Vector3 goal)
{
    const TutorialSpots& spots = Tutorials().Spots;
    auto& walk = lessons.Add<TutorialMoveToArea>(lesson);
    walk.TargetTransform = walk.GetObject().AddChild("Area", goal).GetTransform();
    // With the player's own radius, that is about the ring.
    walk.HalfExtents = Vector3::One() * (spots.MarkerRadius / 2);
    walk.PlayerLayerMask = Mask::FIGHTERS;
    // The sound's player sits on the controller's object, so it does not depend on the step's
    // object staying active once the goal is met.
    walk.OnMet.Connect(AddUiSfx(lessons.Controller.GetObject(), SoundEffects::HpCollect), &SfxPlayer::Play);
    TutorialMarker::Add(walk.GetObject(), OVER_GROUND, spots.MarkerRadius, [&walk] { return walk.TargetTransform; });
    return walk.GetObject();
}

/// The nearest of `resources` that has something left, or else an item that was left lying.
Ref<Transform> FindSomethingToGather(const std::vector<Ref<Transform>>& resources, Vector3 from)
{
    Ref<Transform> nearest;
    for (const Ref<Transform>& resource : resources) {
        // The distance is compared first and the resource must also have something left. With a
        // gathered one at 3 and full ones at 5 and 4, the first is passed over, 5 is taken, and 4
        // then replaces it. At equal distances the earlier one stays.
        const bool isNearer = !nearest || Distance(resource->Position(), from) < Distance(nearest->Position(), from);
        if (isNearer && !resource->GetObject().GetComponent<ResourceObject>()->IsGathered()) {
            nearest = resource;
        }
    }
    // Items matter once every resource is used up, as the player may still have to collect what
    // dropped. With neither left the result is empty.
    return nearest ? nearest : PlaceOf(SceneObject::FindAny<ItemObject>());
}

/// Returns the resources, which appear with the hint.
std::vector<Ref<Transform>> AddGathering(Lessons& lessons, Lesson lesson, ActorHealth& player, BattleStatSo* stat,
                                         const Prefab& resource, const std::vector<Vector3>& spots)
{
    auto& gather = lessons.Add<TutorialGather>(lesson);
    // The step is tied to the player's holder of this one stat, so `stat` must be the one that
    // `resource` raises.
    gather.TargetHolder = player.BattleStats->GetStatHolder(stat);

    std::vector<Ref<Transform>> resources;
    for (const Vector3 spot : spots) {
        SceneObject& object = resource.Instantiate(spot, Quaternion::Euler(0, 180, 0));
        lessons.Reveal(object);
        PoofsIn(object);
        resources.emplace_back(object.GetTransform());
    }
    // The marker asks again for the nearest resource as the player moves, so it needs its own copy
    // of the list. The player is held as a Ref and checked, and without one the marker has no
    // target.
    TutorialMarker::Add(gather.GetObject(), OVER_RESOURCE, THING_RING,
                        [resources, gatherer = Ref(player.GetTransform())] {
                            return gatherer ? FindSomethingToGather(resources, gatherer->Position()) : nullptr;
                        });
    return resources;
}

/// The elixir lies buried until the fleeing rival passes over the raiser.
void AddElixir(Lessons& lessons, ActorHealth& player)
{
    const TutorialSpots& spots = Tutorials().Spots;
    // The factor puts the raiser a quarter of the way from the rival's spot to its first jump:
    // with these 8 apart, it lies 2 from the rival.
    const Vector3 halfway = Lerp(spots.Rival, spots.FirstJump, 0.25f);
    auto& raiser = AddTrigger(lessons.Controller.GetObject(), "ElixirRaiser", halfway, RAISER_RADIUS)
                       .Add<TutorialResourceRaiser>();
    raiser.Resources =
        AddGathering(lessons, Lesson::GatherElixir, player, BattleStats().Health, Resources().Elixir, spots.Elixir);
    // The spots say where the elixir ends up, so it is created there and only then sunk by
    // BURIED_DEPTH. The raiser gets the same list, and so knows what to bring up.
    for (const Ref<Transform>& elixir : raiser.Resources) {
        elixir->Translate(Vector3::Down() * BURIED_DEPTH);
    }
}

void AddInRangeHint(TutorialAttackToTarget& attack)
{
    // The trigger is as wide as the fallback weapon's reach, so the hint comes when the rival's
    // spot comes within range. It stays at that spot and does not follow the rival. As a child of
    // the step's object, it is active only when that is.
    const float reach = Weapons().Fallback->AttackRadius;
    SceneObject& object = AddTrigger(attack.GetObject(), "InRange", Tutorials().Spots.Rival, reach);
    object.Add<TutorialPlayerTrigger>().OnPlayerEnter.Connect(
        attack, [&attack] { InfoBar::ActivateInfoBar(Tutorials().InRangeText, attack.IconType); });
}

void AddHeal(Lessons& lessons, ActorHealth& player)
{
    auto& heal = lessons.Add<TutorialCollectHp>(Lesson::Heal);
    SceneObject& pack = Loot().HealthPack.Instantiate(Tutorials().Spots.HealthPack, {});
    // Keeps the pack for the player, since the rival is on the field too and the step's goal is
    // this very pack.
    pack.GetComponent<HealthCollectible>()->PlayerExclusive = true;
    lessons.Reveal(pack);
    PoofsIn(pack);
    heal.Target = pack;
    TutorialMarker::Add(heal.GetObject(), OVER_PICK_UP, THING_RING, [&heal] { return PlaceOf(heal.Target); });

    // The remover sits on the step's own object and gets the player and the pack, the two things
    // it has to weigh against each other.
    auto& remover = heal.GetObject().Add<UnneededPackRemover>();
    remover.Player = player;
    remover.Pack = pack;
}

TutorialCollectRewards& AddLoot(Lessons& lessons)
{
    auto& loot = lessons.Add<TutorialCollectRewards>(Lesson::Loot);
    // The next reward is looked up on each call, so the marker moves on to another one when the
    // first has been collected.
    TutorialMarker::Add(loot.GetObject(), OVER_PICK_UP, 0, [&loot] { return PlaceOf(loot.NextReward()); });
    loot.OnMet.Connect(loot, [&loot] { BattleEvents().Won->Raise(&loot); });

    // The rival's death makes the last step the current one and shows the one before, so the loot is both.
    const TutorialStep again = lessons.Latest();
    // The list now ends with the duel, the loot and the loot again. Adding another step after this
    // would break that pairing.
    lessons.Controller.Steps.push_back(again);
    return loot;
}

} // namespace

void AddBattleLessons(Lessons& lessons, ActorHealth& player, const Ui::Builder& hud)
{
    const TutorialSpots& spots = Tutorials().Spots;
    lessons.AddRemark(Lesson::Welcome);
    AddDragHand(AddWalk(lessons, Lesson::Walk, spots.Marker), hud);
    AddWalk(lessons, Lesson::Steer, spots.FarMarker);
    AddGathering(lessons, Lesson::GatherLogs, player, BattleStats().GatherSpeed, Resources().Log, spots.Logs);
    AddGathering(lessons, Lesson::GatherGears, player, BattleStats().Damage, Resources().Gear, spots.Gears);
    lessons.AddRemark(Lesson::Levels);

    // The rival is switched off while still bare, so nothing attached to it later runs before its
    // arrival. The arrival step then switches on this same object, which BuildTutorialRival fills
    // further down.
    SceneObject& rival = SceneObject::Create("Rival");
    rival.SetActive(false);
    PoofsIn(rival);
    TutorialSequence& arrival = lessons.AddRemark(Lesson::RivalArrives);
    arrival.OnStart.Connect(rival, [&rival] { rival.SetActive(true); });
    arrival.OnStart.Connect(AddUiSfx(arrival.GetObject(), SoundEffects::YouVsWarning), &SfxPlayer::Play);

    auto& firstAttack = lessons.Add<TutorialAttackToTarget>(Lesson::FirstAttack);
    AddInRangeHint(firstAttack);
    AddElixir(lessons, player);
    auto& secondAttack = lessons.Add<TutorialAttackToTarget>(Lesson::SecondAttack);
    AddHeal(lessons, player);
    auto& duel = lessons.Add<TutorialKillTheTarget>(Lesson::Duel);
    // Sits on the duel's object, so it comes into play with that step and not during the two
    // earlier attacks.
    duel.GetObject().Add<AIStarter>();

    // The rival needs all three fights and the loot, so it is built after them. AddLoot is called
    // inside the argument list, which still puts its step behind the duel, as the list is
    // evaluated from left to right.
    BuildTutorialRival(rival, player, {firstAttack, secondAttack, duel, AddLoot(lessons)});
    // The rival runs and jumps away, up to the top of the screen.
    const Ref<UiBlock> ceiling = hud.Find("Resources").Block();
    // Each fight gets a marker of its own, shown with its step, but all three follow the duel's
    // target, as the rival is the same throughout.
    for (SceneObject* fight : {&firstAttack.GetObject(), &secondAttack.GetObject(), &duel.GetObject()}) {
        TutorialMarker::Add(
            *fight, OVER_FIGHTER, 0, [&duel] { return PlaceOf(duel.TargetHealth); }, ceiling);
    }
}

} // namespace Content
