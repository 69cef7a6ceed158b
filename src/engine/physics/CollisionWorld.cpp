/*
 * Keeps the boxes of all usable colliders in lists by role and layer, and updates them on demand.
 * A change only puts a proxy on the stale list; CatchUp then refreshes it once, however often it
 * changed, and files it under its present role and layer. A refreshed proxy also counts as moved
 * until ForgetMoves makes its centre the start of the next sweep. The lists hold plain pointers,
 * so a proxy must go through Remove before it is destroyed.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

ColliderRole RoleOf(const Collider& collider, const Rigidbody* body)
{
    // Asked first, so a trigger on a simulated body is still a trigger.
    if (collider.IsTrigger()) {
        return ColliderRole::Trigger;
    }
    const bool canBeStopped =
        body != nullptr && body->IsActiveAndEnabled() && !body->IsKinematic() && body->Driver() != BodyDriver::Agent;
    return canBeStopped ? ColliderRole::Mover : ColliderRole::Obstacle;
}

/// Transform::OnMoved does not tell a move from a change of parent, but a body on the collider's own object stays.
void FindBody(ColliderProxy& proxy)
{
    if (!proxy.Body || &proxy.Body->GetObject() != &proxy.Owner.GetObject()) {
        proxy.Body = proxy.Owner.AttachedRigidbody();
    }
}

} // namespace

// Every layer meets every other until SetLayersCollide says otherwise.
CollisionWorld::CollisionWorld() { _collisionMasks.fill(LayerMask::All()); }

ColliderProxy& CollisionWorld::ProxyOf(const Collider& collider) { return *collider._proxy; }

void CollisionWorld::Add(ColliderProxy& proxy)
{
    const int& layer = proxy.Owner.GetObject().Layer;
    // Watches the object's layer through a pointer, because it is a plain field whose changes
    // NoticeLayerChanges has to find by comparing.
    _everyone.push_back({&layer, layer, &proxy});
    proxy.IsInWorld = true;
    proxy.IsBeingPlaced = true;
    MarkStale(proxy);
}

void CollisionWorld::Remove(ColliderProxy& proxy)
{
    Unlist(proxy);
    // From the back, where the short-lived ones are.
    const auto watch = std::ranges::find(_everyone.rbegin(), _everyone.rend(), &proxy, &LayerWatch::Proxy);
    // A reverse iterator's base is one past its element, so it is advanced first: for the element
    // at index 4 the base is 5, and after next it is 4. The proxy must have been added before.
    _everyone.erase(std::next(watch).base());
    // The flags mirror membership in the two lists, which spares searching a list that does not
    // hold it.
    if (std::exchange(proxy.IsStale, false)) {
        std::erase(_stale, &proxy);
    }
    if (std::exchange(proxy.HasMoved, false)) {
        std::erase(_moved, &proxy);
    }
    proxy.IsInWorld = false;
}

void CollisionWorld::MarkStale(ColliderProxy& proxy)
{
    // The flag keeps a proxy from being listed twice.
    if (proxy.IsInWorld && !std::exchange(proxy.IsStale, true)) {
        _stale.push_back(&proxy);
    }
}

void CollisionWorld::MarkStale(const SceneObject& root)
{
    for (const Ref<Collider>& collider : root.GetComponentsInChildren<Collider>()) {
        MarkStale(ProxyOf(*collider));
    }
}

void CollisionWorld::NoticeLayerChanges()
{
    for (LayerWatch& watch : _everyone) {
        if (*watch.Layer != watch.Seen) {
            watch.Seen = *watch.Layer;
            MarkStale(*watch.Proxy);
        }
    }
}

void CollisionWorld::CatchUp()
{
    for (ColliderProxy* proxy : _stale) {
        Refresh(*proxy);
    }
    _stale.clear();
}

void CollisionWorld::FinishPlacing()
{
    const auto isBeingPlaced = [](const ColliderProxy* proxy) { return proxy->IsBeingPlaced; };
    // Newly enabled proxies enter _moved only through Refresh, so they have to be refreshed before
    // the loop below can clear their flag. This also sets their sweep start to where they were
    // finally put.
    if (std::ranges::any_of(_stale, isBeingPlaced)) {
        CatchUp();
    }
    for (ColliderProxy* proxy : _moved) {
        proxy->IsBeingPlaced = false;
    }
}

void CollisionWorld::ForgetMoves()
{
    for (ColliderProxy* proxy : _moved) {
        proxy->HasMoved = false;
        proxy->IsBeingPlaced = false;
        proxy->SweepStart = proxy->Geometry.Center;
    }
    _moved.clear();
}

void CollisionWorld::SetLayersCollide(int first, int second, bool collide)
{
    // Both directions are set, so that the two layers' masks agree whichever is asked.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = _collisionMasks[Wrapped(layer)];
        // The second form takes `other` out of the mask: from 0110 without 0010 it leaves 0100.
        mask = collide ? mask | LayerMask::Of(other) : ~(~mask | LayerMask::Of(other));
    }
    for (const LayerWatch& watch : _everyone) {
        MarkStale(*watch.Proxy);
    }
}

void CollisionWorld::Refresh(ColliderProxy& proxy)
{
    proxy.IsStale = false;
    if (!std::exchange(proxy.HasMoved, true)) {
        _moved.push_back(&proxy);
    }
    // Asked before the geometry is replaced. A proxy that is still being placed, or had no usable
    // shape, starts its sweep at the new centre, so it has no way behind it.
    const bool hadPlace = proxy.Slot != ColliderProxy::UNLISTED && !proxy.IsBeingPlaced;
    proxy.Geometry = proxy.Owner.WorldShape();
    proxy.Box = proxy.Geometry.WorldBounds();
    if (!hadPlace) {
        proxy.SweepStart = proxy.Geometry.Center;
    }
    // Comes before RoleOf, which depends on the body.
    FindBody(proxy);

    const ColliderRole role = RoleOf(proxy.Owner, proxy.Body.Get());
    const int layer = Wrapped(proxy.Owner.GetObject().Layer);
    const bool isUsable = proxy.Box.Min.IsFinite() && proxy.Box.Max.IsFinite();
    if (!isUsable || role != proxy.Role || layer != proxy.Layer) {
        // Must run before role and layer change, because ListOf finds the old list through them. A
        // shape that is not finite stays unlisted until a later refresh gives it a usable one.
        Unlist(proxy);
        proxy.Role = role;
        proxy.Layer = layer;
    }
    if (!isUsable) {
        return;
    }
    std::vector<Entry>& list = ListOf(proxy);
    if (proxy.Slot == ColliderProxy::UNLISTED) {
        proxy.Slot = static_cast<int>(list.size());
        list.emplace_back();
        // Unlist does not clear this bit, so it tells that the list has been used, not that it
        // holds anything now.
        _lists[static_cast<int>(role)].UsedLayers |= LayerMask::Of(layer).Bits;
    }
    // Fills the new entry, or updates the box of one already listed.
    list[proxy.Slot] = {proxy.Box, &proxy};
}

void CollisionWorld::Unlist(ColliderProxy& proxy)
{
    if (proxy.Slot == ColliderProxy::UNLISTED) {
        return;
    }
    std::vector<Entry>& list = ListOf(proxy);
    // The last entry fills the hole, so removal is quick but the order changes: taking slot 1 out
    // of five moves slot 4 to 1. If the proxy is itself the last, its slot is written back first,
    // which is why UNLISTED is set at the end.
    list[proxy.Slot] = list.back();
    list[proxy.Slot].Proxy->Slot = proxy.Slot;
    list.pop_back();
    proxy.Slot = ColliderProxy::UNLISTED;
}

std::vector<CollisionWorld::Entry>& CollisionWorld::ListOf(const ColliderProxy& proxy)
{
    return _lists[static_cast<int>(proxy.Role)].ByLayer[proxy.Layer];
}

} // namespace Engine
