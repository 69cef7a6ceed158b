/*
 * Turns the proxies that moved into enter and exit messages for the components on both sides.
 * Update gathers the present touches in _found, compares them with the sorted _touches, and queues
 * the differences in _messages, which Deliver later sends. Touches point at proxies, so a proxy
 * has to pass through Remove before it goes away. Messages name the colliders by Ref instead, and
 * can outlast the touch they came from.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

/// Solids this near count as touching, since one that rests on another never quite does.
constexpr float CONTACT_SKIN = 0.03f;

// Two colliders without a body do not share one, so the null test keeps such pairs in play.
bool ShareBody(const ColliderProxy& one, const ColliderProxy& other) { return one.Body && one.Body == other.Body; }

/// The way a trigger came since the last step; zero when that was too short for it to have jumped anything.
Vector3 SweptWay(const ColliderProxy& trigger)
{
    // Compared in squares: with a thickness of 0.5, a way of 0.4 gives 0.16 against 0.25 and
    // counts as none, while 0.6 gives 0.36 and is swept. Surfaces are not swept at any speed.
    const Vector3 way = trigger.Geometry.Center - trigger.SweepStart;
    const float thickness = trigger.Geometry.Thickness();
    const bool isFast = way.SqrLength() > thickness * thickness && trigger.Geometry.What != Shape::Kind::Surface;
    return isFast ? way : Vector3();
}

/// Calls every running component of a collider's object, and of its body's.
template <class Call>
void Tell(const Ref<Collider>& collider, const Ref<Collider>& about, Call call)
{
    if (!collider) {
        return;
    }
    const SceneObject& object = collider->GetObject();
    // A copy, because a receiver may add or remove components while the loop runs.
    std::vector<Ref<Component>> receivers(object.Components().begin(), object.Components().end());
    // The body often sits on a parent object. When it is on the collider's own object, the test
    // keeps its components from being told twice.
    if (const Rigidbody* body = CollisionWorld::ProxyOf(*collider).Body.Get(); body && &body->GetObject() != &object) {
        receivers.insert(receivers.end(), body->GetObject().Components().begin(), body->GetObject().Components().end());
    }
    for (const Ref<Component>& receiver : receivers) {
        // Tested anew for each receiver, since an earlier one may have destroyed the other
        // collider or disabled this component.
        if (about && receiver && receiver->IsActiveAndEnabled()) {
            Guarded(receiver.Get(), [&] { call(*receiver); });
        }
    }
}

} // namespace

void Contacts::Update(const CollisionWorld& world)
{
    _found.clear();
    for (const ColliderProxy* proxy : world.Moved()) {
        // A proxy that has moved but is in no list finds nothing, so the touches it still has end
        // below.
        if (proxy->Slot != ColliderProxy::UNLISTED) {
            FindTouches(world, *proxy);
        }
    }
    // Sorted by key for the binary search below, and so that enters go out with the older
    // colliders first.
    std::ranges::sort(_found, {}, &Touch::Key);

    // Exits. What is left of the found ones afterwards is new.
    std::erase_if(_touches, [this](const Touch& touch) {
        // Pairs with two resting sides were not searched for, so their absence from _found means
        // nothing and they stay.
        if (!touch.First->HasMoved && !touch.Second->HasMoved) {
            return false;
        }
        const auto found = std::ranges::lower_bound(_found, touch.Key, {}, &Touch::Key);
        bool goesOn = false;
        // A pair that changed between trigger and solid does not match: its old touch exits here,
        // and the found one enters below as new.
        if (found != _found.end() && found->Key == touch.Key && found->IsTrigger == touch.IsTrigger) {
            goesOn = !found->IsPassing;
            // Marks the find as used. The key stays as it was, so _found remains sorted for the
            // searches that follow. A passing find is used up too: it ends the old touch without a
            // second enter.
            found->First = nullptr;
        }
        if (!goesOn) {
            Queue(touch, false);
        }
        return !goesOn;
    });

    for (const Touch& touch : _found) {
        if (touch.First == nullptr) {
            continue;
        }
        Queue(touch, true);
        // A trigger that jumped right through gets its enter and exit together and is not
        // remembered, so the next update has nothing to end.
        if (touch.IsPassing) {
            Queue(touch, false);
        } else {
            // Inserting at the lower bound keeps _touches sorted by key.
            _touches.insert(std::ranges::lower_bound(_touches, touch.Key, {}, &Touch::Key), touch);
        }
    }
}

void Contacts::FindTouches(const CollisionWorld& world, const ColliderProxy& proxy)
{
    const LayerMask layers = world.CollisionMask(proxy.Layer);
    if (proxy.Role == ColliderRole::Trigger) {
        Bounds region = proxy.Box;
        const Vector3 way = SweptWay(proxy);
        // Covers both the box where the trigger began and the one where it is now, so solids it
        // jumped over are looked at too.
        region.Include(Bounds{proxy.Box.Min - way, proxy.Box.Max - way});
        world.SearchSolids(layers, region, [&](const ColliderProxy& solid) { TestTrigger(proxy, solid); });
        return;
    }

    // Each pair is found once: from its trigger, its mover or its older side, when that has moved too.
    world.Search(ColliderRole::Trigger, layers, proxy.Box, [&](const ColliderProxy& trigger) {
        // A trigger that has moved searches for its solids itself; testing it here as well would
        // find the pair twice.
        if (!trigger.HasMoved) {
            TestTrigger(trigger, proxy);
        }
    });
    const bool isMover = proxy.Role == ColliderRole::Mover;
    const Bounds region = Grown(proxy.Box, CONTACT_SKIN);
    world.Search(ColliderRole::Mover, layers, region, [&](const ColliderProxy& mover) {
        // With two moved movers, 3 and 7, only 3 tests the pair. A moved obstacle leaves moved
        // movers to find it, and a mover never meets itself, since its Id is not below its own.
        if (!mover.HasMoved || (isMover && proxy.Id < mover.Id)) {
            TestSolids(proxy, mover);
        }
    });
    if (isMover) {
        world.Search(ColliderRole::Obstacle, layers, region,
                     [&](const ColliderProxy& obstacle) { TestSolids(proxy, obstacle); });
    }
}

void Contacts::TestTrigger(const ColliderProxy& trigger, const ColliderProxy& solid)
{
    if (ShareBody(trigger, solid)) {
        return;
    }
    const bool overlaps = Overlaps(trigger.Geometry, solid.Geometry);
    if (!overlaps) {
        const Vector3 way = SweptWay(trigger);
        // The zero test comes first, so that no direction is taken from a way without length. The
        // sweep then starts where the trigger was and follows it to where it is.
        if (way == Vector3() ||
            !Sweep(trigger.Geometry.MovedBy(-way), way.Normalized(), way.Length(), solid.Geometry)) {
            return;
        }
    }
    Touch& touch = AddFound(trigger, solid);
    touch.IsTrigger = true;
    touch.IsPassing = !overlaps;
}

void Contacts::TestSolids(const ColliderProxy& one, const ColliderProxy& other)
{
    if (ShareBody(one, other)) {
        return;
    }
    const Gap gap = GapBetween(one.Geometry, other.Geometry, CONTACT_SKIN);
    if (gap.Distance > CONTACT_SKIN) {
        return;
    }
    // Boxes and hulls that press into each other have no nearest points; a step back they do.
    Vector3 normal = gap.Normal;
    if (normal == Vector3()) {
        // Undoes the movement of one relative to other. If one came 0.3 along X and other stood
        // still, back is -0.3 along X, and the second search reaches 0.33 to span the gap this
        // opens.
        const Vector3 back = (one.SweepStart - one.Geometry.Center) - (other.SweepStart - other.Geometry.Center);
        normal = GapBetween(one.Geometry.MovedBy(back), other.Geometry, back.Length() + CONTACT_SKIN).Normal;
    }
    Touch& touch = AddFound(one, other);
    touch.Point = gap.Point;
    // The normal found points towards one, but a touch stores it towards the older collider, so it
    // is turned when that is the other.
    touch.Normal = touch.First == &one ? normal : -normal;
}

// Ordering by Id gives a pair the same key whichever side found it. The reference holds only until
// the next call, as _found may then move its elements.
Contacts::Touch& Contacts::AddFound(const ColliderProxy& one, const ColliderProxy& other)
{
    const ColliderProxy& first = one.Id < other.Id ? one : other;
    const ColliderProxy& second = one.Id < other.Id ? other : one;
    return _found.emplace_back(Touch{.Key = {first.Id, second.Id}, .First = &first, .Second = &second});
}

void Contacts::Queue(const Touch& touch, bool isEnter)
{
    _messages.push_back({touch.First->Owner, touch.Second->Owner, isEnter, touch.IsTrigger, touch.Point, touch.Normal});
}

void Contacts::Remove(const ColliderProxy& proxy)
{
    std::erase_if(_touches, [&](const Touch& touch) {
        const bool isEnding = touch.First == &proxy || touch.Second == &proxy;
        if (isEnding) {
            Queue(touch, false);
        }
        return isEnding;
    });

    // Every enter still queued now has its exit behind it.
    for (std::size_t i = 0; i < _messages.size();) {
        const Message enter = _messages[i];
        if (!enter.IsEnter || (enter.First != &proxy.Owner && enter.Second != &proxy.Owner)) {
            ++i;
            continue;
        }
        const auto next = _messages.erase(_messages.begin() + static_cast<std::ptrdiff_t>(i));
        _messages.erase(std::find_if(next, _messages.end(), [&enter](const Message& exit) {
            return exit.First == enter.First && exit.Second == enter.Second;
        }));
    }
}

void Contacts::Deliver()
{
    while (!_messages.empty()) {
        // Copied and taken off the queue before sending, because receivers may queue or erase
        // messages meanwhile.
        const Message message = _messages.front();
        _messages.pop_front();
        Send(message);
    }
}

// Takes every message that names the collider, so Remove has to come first: it drops the pending
// enters and leaves the exits.
void Contacts::DeliverExitsOf(const Collider& collider)
{
    const auto isItsOwn = [&collider](const Message& message) {
        return message.First == &collider || message.Second == &collider;
    };
    for (auto next = std::ranges::find_if(_messages, isItsOwn); next != _messages.end();
         next = std::ranges::find_if(_messages, isItsOwn)) {
        const Message message = *next;
        _messages.erase(next);
        Send(message);
    }
}

void Contacts::Send(const Message& message)
{
    const auto tell = [&message](const Ref<Collider>& self, const Ref<Collider>& other, Vector3 normal) {
        Tell(self, other, [&](Component& receiver) {
            if (message.IsTrigger) {
                message.IsEnter ? receiver.TriggerEntered(*other) : receiver.TriggerExited(*other);
                return;
            }
            const Collision collision{other, message.Point, normal};
            message.IsEnter ? receiver.CollisionEntered(collision) : receiver.CollisionExited(collision);
        });
    };
    tell(message.First, message.Second, message.Normal);
    // The stored normal points towards the first collider; turned round, it points towards the
    // second, so each side gets one that points to itself.
    tell(message.Second, message.First, -message.Normal);
}

} // namespace Engine
