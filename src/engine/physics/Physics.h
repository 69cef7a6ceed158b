#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Where a ray meets a collider.
struct RaycastHit {
    Vector3 Point;
    Vector3 Normal;
    Ref<Engine::Collider> Collider;
    float Distance = 0.0f;
};

/// Whether a query also finds triggers.
enum class Triggers { Include, Ignore };

/// Questions about the enabled colliders, as their transforms stand at this moment. Input that is not finite, and a
/// ray without length or direction, find nothing.
namespace Physics {

inline constexpr Vector3 GRAVITY{0.0f, -9.81f, 0.0f};

/// The nearest hit. The direction may have any length; a collider that holds the ray's origin is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE, LayerMask mask = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);
/// One hit a collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE, LayerMask mask = LayerMask::All(),
                                   Triggers triggers = Triggers::Include);

// Overlaps list the collider with the nearest centre first, and the older one of two equally near. The forms with a
// buffer fill it from the front without allocating, leave the rest of it alone, and return how many they wrote.

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask mask = LayerMask::All(),
                  Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> buffer, const Quaternion& rotation = {},
               LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, const Quaternion& rotation = {},
                                      LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

// Which layers block and trigger each other; at launch all do. Queries ignore this. Keep large moving triggers away
// from the scenery's layers: every pair that may meet costs time.

void SetLayersCollide(int first, int second, bool collide);
/// Makes `layer` meet exactly the layers of `others`.
void SetCollisionMask(int layer, LayerMask others);
LayerMask CollisionMask(int layer);

} // namespace Physics

} // namespace Engine
