/*
 * Answers ray and overlap questions from the world's collider lists. Each goes through Query,
 * which brings the world up to date, tests the colliders whose boxes meet a region, and sorts the
 * finds in one shared list. The public functions copy their results out of that list before
 * another query can overwrite it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Static.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine::Physics {

namespace {

/// What an endless ray is cut to.
constexpr float MAX_RAY_LENGTH = 10000.0f;

/// A collider that a query found, and what it is sorted by.
struct Find {
    float Distance;
    const ColliderProxy* Proxy;
    Vector3 Normal;

    bool operator<(const Find& other) const
    {
        // Equal distances fall back on the Id, so the order does not depend on which list a
        // collider was read from.
        return std::pair(Distance, Proxy->Id) < std::pair(other.Distance, other.Proxy->Id);
    }
};

// Kept between queries so that its memory is used again. The spans returned by Query point into
// it.
Static<std::vector<Find>> lastFinds;

/// The finds that `test` makes among the colliders in a region, nearest first; they hold until the next query.
template <class Test>
std::span<const Find> Query(const Bounds& region, LayerMask mask, Triggers triggers, Test test)
{
    if (!region.Min.IsFinite() || !region.Max.IsFinite()) {
        return {};
    }
    CollisionWorld& world = PhysicsSystem::Instance().World;
    // Has to come before the search, which reads stored boxes that would be out of date for
    // colliders moved since.
    world.CatchUp();
    std::vector<Find>& finds = *lastFinds;
    finds.clear();
    const auto visit = [&](const ColliderProxy& proxy) {
        if (const std::optional<Find> find = test(proxy)) {
            finds.push_back(*find);
        }
    };
    world.SearchSolids(mask, region, visit);
    // Triggers have lists of their own that SearchSolids does not read, so they take a second
    // search.
    if (triggers == Triggers::Include) {
        world.Search(ColliderRole::Trigger, mask, region, visit);
    }
    std::sort(finds.begin(), finds.end());
    return finds;
}

std::span<const Find> FindAlong(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers)
{
    const Vector3 direction = ray.Direction.Normalized();
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (!ray.Origin.IsFinite() || !direction.IsFinite() || direction == Vector3() || !(maxDistance > 0.0f)) {
        return {};
    }
    // An infinite length would give an endpoint that is not finite, and Query would then find
    // nothing.
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    const Vector3 end = ray.Origin + direction * length;
    const Shape point = Shape::Sphere(ray.Origin, 0.0f);
    // Min and Max put the corners in order for rays that run backwards. From X 5 along (-2, 0, 0)
    // with a distance of 3, the end is X 2 and the region spans 2 to 5.
    return Query({Min(ray.Origin, end), Max(ray.Origin, end)}, mask, triggers, [&](const ColliderProxy& proxy) {
        const std::optional<Impact> impact = Sweep(point, direction, length, proxy.Geometry);
        return impact ? std::optional(Find{impact->Distance, &proxy, impact->Normal}) : std::nullopt;
    });
}

RaycastHit ToHit(const Ray& ray, const Find& find)
{
    // The distance was measured along the unit direction, so the ray's own direction has to be
    // normalized here as well.
    return {ray.Origin + ray.Direction.Normalized() * find.Distance, find.Normal, find.Proxy->Owner, find.Distance};
}

std::span<const Find> FindWithin(const Shape& shape, LayerMask mask, Triggers triggers)
{
    return Query(shape.WorldBounds(), mask, triggers, [&](const ColliderProxy& proxy) {
        // The square is enough for sorting: centres 2 and 3 away give 4 and 9. It is measured to
        // the centre of the collider's box, not to its nearest point, and is not passed on to
        // callers.
        const Find find{(proxy.Box.Center() - shape.Center).SqrLength(), &proxy};
        return Overlaps(shape, proxy.Geometry) ? std::optional(find) : std::nullopt;
    });
}

int Fill(std::span<Ref<Collider>> buffer, std::span<const Find> finds)
{
    // The finds are sorted, so a buffer too small for all keeps the nearest: with room for 4 and 6
    // finds, the last two are left out.
    const std::size_t count = std::min(buffer.size(), finds.size());
    std::ranges::transform(finds.first(count), buffer.begin(), [](const Find& find) { return &find.Proxy->Owner; });
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> ToList(std::span<const Find> finds)
{
    // Sized to the finds beforehand, since Fill writes only as many as fit.
    std::vector<Ref<Collider>> colliders(finds.size());
    Fill(colliders, finds);
    return colliders;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers)
{
    // Every collider along the ray is tested, because the lists are not ordered by distance; the
    // nearest is first only after the sort.
    const std::span<const Find> finds = FindAlong(ray, maxDistance, mask, triggers);
    return finds.empty() ? std::nullopt : std::optional(ToHit(ray, finds.front()));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers)
{
    std::vector<RaycastHit> hits;
    for (const Find& find : FindAlong(ray, maxDistance, mask, triggers)) {
        hits.push_back(ToHit(ray, find));
    }
    return hits;
}

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask mask, Triggers triggers)
{
    // The finds go straight from the shared list into the caller's buffer, without a list in
    // between.
    return Fill(buffer, FindWithin(Shape::Sphere(center, radius), mask, triggers));
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask, Triggers triggers)
{
    return ToList(FindWithin(Shape::Sphere(center, radius), mask, triggers));
}

int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> buffer, const Quaternion& rotation,
               LayerMask mask, Triggers triggers)
{
    return Fill(buffer, FindWithin(Shape::Box(center, rotation, halfExtents), mask, triggers));
}

std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, const Quaternion& rotation, LayerMask mask,
                                      Triggers triggers)
{
    return ToList(FindWithin(Shape::Box(center, rotation, halfExtents), mask, triggers));
}

void SetLayersCollide(int first, int second, bool collide)
{
    PhysicsSystem::Instance().World.SetLayersCollide(first, second, collide);
}

void SetCollisionMask(int layer, LayerMask others)
{
    for (int other = 0; other < CollisionWorld::LAYER_COUNT; ++other) {
        // Sets every layer, also those to be switched off, so nothing of the earlier mask remains.
        // For layer 1 with others 0 and 2, it stops meeting itself too.
        SetLayersCollide(layer, other, others.Has(other));
    }
}

// Layer numbers wrap at 32, so 33 reads the mask of layer 1.
LayerMask CollisionMask(int layer) { return PhysicsSystem::Instance().World.CollisionMask(layer); }

} // namespace Engine::Physics
