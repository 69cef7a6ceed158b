#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/scene/LayerMask.h"

#include <array>
#include <bit>
#include <vector>

namespace Engine {

class SceneObject;

/// The enabled colliders, listed by role and layer so that a search reads only the boxes it could want. A collider is
/// looked at again only after it has moved or changed.
class CollisionWorld {
public:
    static constexpr int LAYER_COUNT = 32;

    CollisionWorld();

    static ColliderProxy& ProxyOf(const Collider& collider);

    /// Gives a new collider its place in the order.
    void Number(ColliderProxy& proxy) { proxy.Id = ++_lastId; }
    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);
    /// Marks every collider on and below an object.
    void MarkStale(const SceneObject& root);
    /// A layer is a plain field, so a change to it has to be looked for.
    void NoticeLayerChanges();
    /// Brings every stale proxy up to date.
    void CatchUp();
    /// Lets the ways of newly enabled colliders begin where they are now.
    void FinishPlacing();

    /// What has changed since ForgetMoves, in no particular order.
    const std::vector<ColliderProxy*>& Moved() const { return _moved; }
    void ForgetMoves();

    LayerMask CollisionMask(int layer) const { return _collisionMasks[Wrapped(layer)]; }
    void SetLayersCollide(int first, int second, bool collide);

    /// Visits the proxies of a role whose boxes meet `region`.
    template <class Visitor>
    void Search(ColliderRole role, LayerMask layers, const Bounds& region, Visitor visit) const
    {
        const Lists& lists = _lists[static_cast<int>(role)];
        for (std::uint32_t rest = layers.Bits & lists.UsedLayers; rest != 0; rest &= rest - 1) {
            for (const Entry& entry : lists.ByLayer[std::countr_zero(rest)]) {
                if (Meet(entry.Box, region)) {
                    visit(*entry.Proxy);
                }
            }
        }
    }

    template <class Visitor>
    void SearchSolids(LayerMask layers, const Bounds& region, Visitor visit) const
    {
        Search(ColliderRole::Obstacle, layers, region, visit);
        Search(ColliderRole::Mover, layers, region, visit);
    }

private:
    struct Entry {
        Bounds Box;
        ColliderProxy* Proxy;
    };

    /// The lists of one role.
    struct Lists {
        std::array<std::vector<Entry>, LAYER_COUNT> ByLayer;
        std::uint32_t UsedLayers = 0;
    };

    struct LayerWatch {
        const int* Layer;
        int Seen;
        ColliderProxy* Proxy;
    };

    static int Wrapped(int layer) { return layer & (LAYER_COUNT - 1); }

    /// Across the ground first and without branches: nearly every box fails there, on a side no one can predict.
    static bool Meet(const Bounds& a, const Bounds& b)
    {
        const float apart =
            std::max(std::max(a.Min.X - b.Max.X, b.Min.X - a.Max.X), std::max(a.Min.Z - b.Max.Z, b.Min.Z - a.Max.Z));
        return apart <= 0.0f && a.Min.Y <= b.Max.Y && b.Min.Y <= a.Max.Y;
    }

    void Refresh(ColliderProxy& proxy);
    void Unlist(ColliderProxy& proxy);
    std::vector<Entry>& ListOf(const ColliderProxy& proxy);

    std::array<Lists, 3> _lists;
    std::array<LayerMask, LAYER_COUNT> _collisionMasks;
    std::vector<LayerWatch> _everyone;
    std::vector<ColliderProxy*> _stale;
    std::vector<ColliderProxy*> _moved;
    std::uint64_t _lastId = 0;
};

} // namespace Engine
