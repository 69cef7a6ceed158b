/*
 * Moves one fighter by turning what it sees into an intent and a list of corners to walk. Decide
 * refreshes the sight, checks for progress and asks the urges in order; Follow stores the first
 * answer in _intent and lays out _way. Steer, called every frame in between, drops the corners it
 * has reached and pushes the thumb towards the next. An intent without a destination leaves _way
 * empty, which lifts the thumb.
 */
#include "drive/autoplay/Autoplayer.h"

#include "content/battle/BattleShared.h"
#include "content/tutorial/TutorialMarker.h"
#include "drive/Driver.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/menus/tutorial/TutorialController.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Content;
using namespace Game;

namespace Drive {

namespace {

// How far inside the lava's edge it gets nervous, feels safe again, and still goes for things.
constexpr float ALARMING_MARGIN = 1.2f;
constexpr float COMFORTABLE_MARGIN = 4.0f;
constexpr float FETCHING_MARGIN = 3.0f;
/// No margin takes more of the safe circle's radius.
constexpr float LARGEST_MARGIN_SHARE = 0.45f;

// Shares of its health below which it wants a pack: in peace, and with a rival in range.
constexpr float HURT = 0.7f;
constexpr float DESPERATE = 0.3f;

// How far it goes for something.
constexpr float PACK_REACH = 20.0f;
constexpr float PACK_REACH_UNDER_FIRE = 8.0f;
constexpr float PICK_UP_REACH = 8.0f;
constexpr float GATHERING_REACH = 22.0f;

/// A rival so far beyond its own range may already be shooting, so it closes in.
constexpr float THREAT_DISTANCE = 2.0f;
constexpr Vector3 CHEST_HEIGHT{0, 1.2f, 0};

constexpr float EXPLORED_RADIUS = 24.0f;
constexpr float ARRIVAL_DISTANCE = 0.5f;
constexpr float NEAR_ENOUGH = 3.0f;

/// Seconds it spends on one thing before it gives that up.
constexpr float PATIENCE = 16.0f;
/// It is stuck after walking for so many seconds without getting this far, and then goes aside for a moment.
constexpr float STUCK_SECONDS = 1.0f;
constexpr float PROGRESS = 1.0f;
constexpr float DETOUR_SECONDS = 0.5f;

float LavaRadius() { return BattleValues().LavaRadius->Value(); }

Vector3 AnyDirection(RandomGenerator& chance)
{
    return Quaternion::Euler(0, chance.Range(0.0f, 360.0f), 0) * Vector3::Forward();
}

} // namespace

Autoplayer::Autoplayer(Driver& driver, ActorHealth& player)
    : _driver(driver), _thumb(driver), _player(player), _enemies(player.GetComponentInChildren<EnemyDetector>()),
      _resources(player.GetComponentInChildren<ResourceDetector>(Inactive::Include))
{
}

void Autoplayer::Decide()
{
    // With the way cleared, Steer lifts the thumb.
    if (!_player || _player->IsDead()) {
        _way.clear();
        return;
    }
    _sight.Look(*_player);
    WatchProgress();
    // No urge is asked during a detour, since Follow would overwrite the way that WatchProgress
    // has set.
    if (Time::Now() < _detourUntil) {
        return;
    }
    // The order is the priority. An empty Urge passes the turn on, while an Intent without a
    // destination is an answer: it means stand still, and it stops the search.
    for (const auto urge : {&Autoplayer::EscapeLava, &Autoplayer::FollowMarker, &Autoplayer::Heal, &Autoplayer::Fight,
                            &Autoplayer::PickUp, &Autoplayer::Gather, &Autoplayer::Hunt, &Autoplayer::Explore}) {
        if (const Urge intent = (this->*urge)()) {
            Follow(*intent);
            return;
        }
    }
}

void Autoplayer::Steer()
{
    if (_way.empty() || !_player) {
        _thumb.Lift();
        return;
    }
    // The next corner is at the back. The final one is never dropped, so back() stays valid below.
    while (_way.size() > 1 && (_way.back() - Position()).Flat().Length() < ARRIVAL_DISTANCE) {
        _way.pop_back();
    }
    _thumb.Push(_way.back() - Position());
}

Autoplayer::Urge Autoplayer::EscapeLava()
{
    // An escape starts at the small margin and ends at the large one, so that it does not flicker
    // at the edge. With a lava radius of 20 it starts beyond 18.8 from the centre and lasts until
    // 16. A rival in range brings the small margin back, and the fighter can turn to it sooner.
    const bool isCalm = _isEscaping && !_enemies->ClosestEnemy;
    _isEscaping = !IsSafe(Position(), isCalm ? COMFORTABLE_MARGIN : ALARMING_MARGIN);
    return _isEscaping ? Urge({.Destination = Vector3::Zero(), .Thing = {}}) : Urge();
}

Autoplayer::Urge Autoplayer::FollowMarker()
{
    const Ref<TutorialController> tutorial = TutorialController::Instance();
    if (!tutorial) {
        return {};
    }
    // A pupil goes where it is shown, and otherwise stands and listens.
    const Ref<TutorialMarker> marker = tutorial->GetComponentInChildren<TutorialMarker>();
    const Ref<Transform> goal = marker ? marker->Goal() : nullptr;
    if (!goal) {
        // This is an answer, so while there is a tutorial the urges after this one are never
        // asked.
        return Intent();
    }
    const Ref<ActorHealth> rival = goal->GetObject().GetComponent<ActorHealth>();
    const Ref<Collider> thing = goal->GetObject().GetComponent<Collider>();
    // At a rival, being there means having some enemy in range and no cover before this one; at a
    // thing, that the tools reach it. A goal that is neither is simply walked to.
    const bool isThere = rival ? _enemies->ClosestEnemy && HasClearShot(*rival) : thing && IsAtToolsReach(*thing);
    return isThere ? Intent() : Intent{.Destination = goal->Position(), .Thing = {}};
}

Autoplayer::Urge Autoplayer::Heal()
{
    const Ref<ActorHealth> rival = _enemies->ClosestEnemy;
    // At 40% health it looks for a pack in peace, but not with a rival in range, where the limit
    // is 30%. A rival with less health left than the player is fought instead.
    if (_player->HealthPercentage() >= (rival ? DESPERATE : HURT) ||
        (rival && rival->CurrentHealth() < _player->CurrentHealth())) {
        return {};
    }
    return Fetch(Mask::HEALTH_PACKS, rival ? PACK_REACH_UNDER_FIRE : PACK_REACH, [](const Collider&) { return true; });
}

Autoplayer::Urge Autoplayer::Fight()
{
    if (const Ref<ActorHealth> rival = _enemies->ClosestEnemy; rival && HasClearShot(*rival)) {
        // Standing still is what makes it shoot.
        return Intent();
    }
    const bool isThreatened = _enemies->ClosestEnemy || (!_sight.Rivals().empty() &&
                                                         Distance(_sight.Rivals().front()->GetTransform().Position(),
                                                                  Position()) < _enemies->GetRange() + THREAT_DISTANCE);
    // A rival behind cover or just out of range is approached. Hunt may still find none on safe
    // ground, and then the next urge gets its turn.
    return isThreatened ? Hunt() : Urge();
}

Autoplayer::Urge Autoplayer::PickUp()
{
    // It finishes what it is gathering first.
    if (!_intent.Destination && _intent.Thing && IsAtToolsReach(*_intent.Thing)) {
        // The intent is still that of the last decision. A thing without a destination is what
        // Gather leaves once the tools reach it.
        return {};
    }
    return Fetch(LayerMask::Of(Layer::ITEM, Layer::REWARD), PICK_UP_REACH, [this](const Collider& thing) {
        const Ref<Game::PickUp> pickUp = thing.GetComponent<Game::PickUp>();
        return (!pickUp || pickUp->IsCollectable()) && IsWorthGathering(thing);
    });
}

Autoplayer::Urge Autoplayer::Gather()
{
    Urge intent = Fetch(LayerMask::Of(Layer::RESOURCE, Layer::CHEST), GATHERING_REACH,
                        std::bind_front(&Autoplayer::IsWorthGathering, this));
    // Only the destination goes. The thing stays, so that its patience keeps running and PickUp
    // can tell that gathering is under way.
    if (intent && IsAtToolsReach(*intent->Thing)) {
        intent->Destination.reset();
    }
    return intent;
}

Autoplayer::Urge Autoplayer::Hunt()
{
    for (const Ref<ActorHealth> rival : _sight.Rivals()) {
        // No margin is asked here, so a rival right at the edge is still followed until
        // EscapeLava, which is asked earlier, turns the fighter back.
        if (const Vector3 place = rival->GetTransform().Position(); IsSafe(place, 0.0f)) {
            return Intent{.Destination = place, .Thing = {}};
        }
    }
    return {};
}

Autoplayer::Urge Autoplayer::Explore()
{
    // A new spot is chosen when there is none, when the lava has come too near the old one, or on
    // arrival.
    if (!_exploring || !IsSafe(*_exploring, COMFORTABLE_MARGIN) ||
        (*_exploring - Position()).Flat().Length() < NEAR_ENOUGH) {
        RandomGenerator& chance = _driver.Chance();
        // Drawn in a statement of its own, because the operands of one product may be evaluated in
        // either order, which would change the use of the random numbers.
        const Vector3 direction = AnyDirection(chance);
        // At a lava radius of 100 the spot lies within 24 of the centre, at 20 within 9. It stays
        // below 45% of the radius while IsSafe allows at least 55%, so a new spot passes the check
        // above.
        _exploring = direction * chance.Range(0.0f, std::min(EXPLORED_RADIUS, LavaRadius() * LARGEST_MARGIN_SHARE));
    }
    return Intent{.Destination = _exploring, .Thing = {}};
}

Vector3 Autoplayer::Position() const { return _player->GetTransform().Position(); }

bool Autoplayer::IsSafe(Vector3 point, float margin) const
{
    // The cap keeps some safe ground in a small circle. At radius 2 a margin of 4 would make even
    // the centre unsafe; capped to 0.9, it leaves 1.1.
    return point.Flat().Length() <= LavaRadius() - std::min(margin, LavaRadius() * LARGEST_MARGIN_SHARE);
}

bool Autoplayer::IsWorthGathering(const Collider& thing) const
{
    const auto canRise = [this](ResourceType type) { return !_player->BattleStats->GetStatHolder(type)->IsMaxLevel(); };
    if (const Ref<ResourceObject> resource = thing.GetComponent<ResourceObject>()) {
        return canRise(resource->Type);
    }
    const Ref<ItemObject> item = thing.GetComponent<ItemObject>();
    // What is neither a resource nor an item, such as a plain chest, is always worth it. The
    // others are not once their stat is at its top level.
    return !item || canRise(item->ItemData->ResourceType);
}

bool Autoplayer::IsAtToolsReach(const Collider& thing) const
{
    // The collider and the resource are matched by the address of their transform, and empty
    // entries are skipped.
    return std::ranges::any_of(_resources->ResourcesInRange, [&](Ref<IGatheringResource> resource) {
        return resource && &resource->_transform() == &thing.GetTransform();
    });
}

bool Autoplayer::HasClearShot(const ActorHealth& rival) const
{
    const Vector3 line = rival.GetTransform().Position() - Position();
    // The ray is only as long as the distance to the rival, so cover behind the rival does not
    // count.
    return !Physics::Raycast({Position() + CHEST_HEIGHT, line}, line.Length(), LayerMask::Of(Layer::COVER));
}

Autoplayer::Urge Autoplayer::Fetch(LayerMask layers, float reach, const Sight::Filter& isWanted) const
{
    // The lava rule holds for everything fetched, whatever the caller's own filter lets through.
    const Ref<Collider> thing = _sight.Nearest(layers, reach, [&](const Collider& seen) {
        return IsSafe(seen.GetTransform().Position(), FETCHING_MARGIN) && isWanted(seen);
    });
    return thing ? Urge({.Destination = thing->GetTransform().Position(), .Thing = thing}) : Urge();
}

void Autoplayer::Follow(const Intent& intent)
{
    // Patience runs per thing: walking to it and then gathering it share the same 16 seconds.
    if (intent.Thing != _intent.Thing) {
        _intentSince = Time::Now();
    }
    _intent = intent;
    _way.clear();
    if (!intent.Destination) {
        return;
    }
    // A player sees the way round things. The last stretch is straight, since a resource stands off the graph.
    _way.push_back(*intent.Destination);
    // The way is stored backwards. A path of A, B to the destination D becomes D, B, A, with A at
    // the back as the next corner. Without a graph it walks straight to D.
    if (const Ref<NavigationGraph> graph = NavigationGraph::Active()) {
        const Path path = graph->FindPath(Position(), *intent.Destination);
        _way.insert(_way.end(), path.Points.rbegin(), path.Points.rend());
    }
}

void Autoplayer::WatchProgress()
{
    const float now = Time::Now();
    if (_intent.Thing && now - _intentSince > PATIENCE) {
        // Taking the thing out of the intent as well makes Follow start a fresh count for whatever
        // is chosen next.
        _sight.Ignore(std::exchange(_intent.Thing, {}));
    }
    // Standing counts as progress, or a fighter busy gathering or shooting would soon be taken for
    // stuck.
    if (_way.empty() || Distance(Position(), _lastProgress) >= PROGRESS) {
        _lastProgress = Position();
        _lastProgressTime = now;
    } else if (now - _lastProgressTime > STUCK_SECONDS) {
        // The count starts anew, so the half second of detour is not itself judged as being stuck.
        _lastProgressTime = now;
        _detourUntil = now + DETOUR_SECONDS;
        // The far point only gives a direction; the urges take over again once the detour time is
        // up.
        _way = {Position() + AnyDirection(_driver.Chance()) * GATHERING_REACH};
        // The spot may be the very thing it could not reach, so Explore has to choose another.
        _exploring.reset();
    }
}

} // namespace Drive
