/*
 * Lends out copies of templates and takes them back for reuse. Each copy carries a ticket, and
 * idle copies sit inactive under one stock object, listed by template. Spawn takes an idle copy or
 * builds one, places and activates it, then calls the Spawned hooks. Despawn calls the Despawned
 * hooks, deactivates, signals, and only then lists the copy as idle.
 */
#include "engine/scene/Pool.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Marks an object as the pool's, and remembers how its template placed it.
class PoolTicket final : public Component {
public:
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
    bool IsOut = false;
};

/// The inactive parent of every idle object. It is part of the scene, so the stock goes with that.
class PoolStock final : public Component {
public:
    static PoolStock& Get()
    {
        // Reads as empty once a scene change has destroyed the stock, and the next call then
        // builds a new one.
        static Static<Ref<PoolStock>> current;
        if (!*current) {
            SceneObject& object = SceneObject::Create("Pool");
            object.SetActive(false);
            *current = object.Add<PoolStock>();
        }
        return **current;
    }

    std::vector<Ref<PoolTicket>>& IdleOf(const Prefab& prefab)
    {
        const auto shelf = std::ranges::find(_shelves, prefab, &Shelf::Template);
        // The reference points into _shelves, so adding a shelf for another template can leave it
        // dangling.
        return shelf != _shelves.end() ? shelf->Idle : _shelves.emplace_back(prefab).Idle;
    }

    /// A new, inactive copy that has not woken yet.
    PoolTicket& Make(const Prefab& prefab)
    {
        SceneObject& object = prefab.Instantiate(&GetTransform());
        // Inactive in its own right, not just through the stock, so that moving it to an active
        // parent in TakeOut does not wake it before it is placed.
        object.SetActive(false);
        auto& ticket = object.Add<PoolTicket>();
        ticket.Position = object.GetTransform().LocalPosition();
        ticket.Rotation = object.GetTransform().LocalRotation();
        ticket.Scale = object.GetTransform().LocalScale();
        return ticket;
    }

    PoolTicket& Take(const Prefab& prefab)
    {
        for (auto& idle = IdleOf(prefab); !idle.empty();) {
            const Ref<PoolTicket> ticket = idle.back();
            idle.pop_back();
            if (ticket) {
                return *ticket;
            }
        }
        return Make(prefab);
    }

private:
    struct Shelf {
        Prefab Template;
        std::vector<Ref<PoolTicket>> Idle;
    };

    std::vector<Shelf> _shelves;
};

/// Takes an idle copy and puts it, still inactive, where its template would.
SceneObject& TakeOut(const Prefab& prefab, Transform* parent)
{
    PoolTicket& ticket = PoolStock::Get().Take(prefab);
    ticket.IsOut = true;
    Transform& transform = ticket.GetTransform();
    transform.SetParent(parent, Transform::Keep::Local);
    transform.SetLocalPosition(ticket.Position);
    transform.SetLocalRotation(ticket.Rotation);
    transform.SetLocalScale(ticket.Scale);
    return ticket.GetObject();
}

void Notify(SceneObject& object, void (Component::*hook)())
{
    // Hooks may destroy components, so the list holds Refs and those gone by their turn are
    // skipped.
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) {
            Guarded(component.Get(), [&] { (*component.*hook)(); });
        }
    }
}

} // namespace

SceneObject& Pool::Spawn(const Prefab& prefab, Vector3 position, const Quaternion& rotation, Transform* parent)
{
    SceneObject& object = TakeOut(prefab, parent);
    // World placement needs the parent to be set already, and comes before activation so that
    // waking components see it.
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    object.SetActive(true);
    Notify(object, &Component::Spawned);
    return object;
}

SceneObject& Pool::Spawn(const Prefab& prefab, Transform* parent)
{
    SceneObject& object = TakeOut(prefab, parent);
    object.SetActive(true);
    Notify(object, &Component::Spawned);
    return object;
}

void Pool::Despawn(SceneObject& object)
{
    const Ref<PoolTicket> ticket = object.GetComponent<PoolTicket>();
    if (!ticket) {
        object.Destroy();
        return;
    }
    // Cleared before the hooks run, so a hook that despawns the same object again ends here.
    if (!std::exchange(ticket->IsOut, false)) {
        return;
    }
    // Drops a pending delayed Despawn. Otherwise one set for 5 seconds, followed by a return at 2
    // and a new Spawn at 3, would take the object from its new user at 5.
    ticket->CancelInvokes();
    Notify(object, &Component::Despawned);
    object.SetActive(false);
    OnDespawned->Invoke(object);
    // The ticket is tested first: if a listener destroyed the object at once, the reference to it
    // is no longer valid.
    if (!ticket || object._isDying) {
        return;
    }
    PoolStock& stock = PoolStock::Get();
    object.GetTransform().SetParent(&stock.GetTransform(), Transform::Keep::Local);
    object.GetTransform().SetLocalScale(ticket->Scale);
    // Listed last, so a hook or listener that spawns this template gets another copy.
    stock.IdleOf(object.Origin()).push_back(ticket);
}

void Pool::Despawn(SceneObject& object, float delay)
{
    const Ref<PoolTicket> ticket = object.GetComponent<PoolTicket>();
    if (!ticket) {
        object.Destroy(delay);
    } else if (ticket->IsOut) {
        ticket->Invoke(delay, [&object] { Despawn(object); });
    }
}

void Pool::Prewarm(const Prefab& prefab, int count)
{
    PoolStock& stock = PoolStock::Get();
    // Looked up anew each time, as the builder run by Make may add shelves. With 3 idle and a
    // count of 5, two are made; copies that are out do not count.
    while (std::ssize(stock.IdleOf(prefab)) < count) {
        PoolTicket& ticket = stock.Make(prefab);
        stock.IdleOf(prefab).emplace_back(ticket);
    }
}

bool Pool::IsSpawned(const SceneObject& object)
{
    const Ref<PoolTicket> ticket = object.GetComponent<PoolTicket>();
    return ticket && ticket->IsOut;
}

} // namespace Engine
