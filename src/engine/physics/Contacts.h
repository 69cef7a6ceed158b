#pragma once

#include "engine/physics/Collider.h"

#include <deque>
#include <vector>

namespace Engine {

class CollisionWorld;

/// Keeps track of who touches whom, and tells the components when that begins and ends.
class Contacts {
public:
    /// Looks again at every pair with a side that has moved, and queues what changed: exits first, then by age.
    void Update(const CollisionWorld& world);
    /// Ends the contacts of a collider that leaves the world. One that nobody has heard of yet is dropped.
    void Remove(const ColliderProxy& proxy);
    /// Sends what is queued, and whatever the receivers cause by that.
    void Deliver();
    /// Sends the queued exits of one collider now, while it can still be named.
    void DeliverExitsOf(const Collider& collider);

private:
    /// Two colliders that touch, the older one first.
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> Key;
        const ColliderProxy* First = nullptr;
        const ColliderProxy* Second = nullptr;
        bool IsTrigger = false;
        bool IsPassing = false; ///< They met on the way, and are apart again.
        Vector3 Point;
        Vector3 Normal; ///< Towards the first.
    };

    struct Message {
        Ref<Collider> First;
        Ref<Collider> Second;
        bool IsEnter = false;
        bool IsTrigger = false;
        Vector3 Point;
        Vector3 Normal;
    };

    void FindTouches(const CollisionWorld& world, const ColliderProxy& proxy);
    void TestTrigger(const ColliderProxy& trigger, const ColliderProxy& solid);
    void TestSolids(const ColliderProxy& one, const ColliderProxy& other);
    Touch& AddFound(const ColliderProxy& one, const ColliderProxy& other);
    void Queue(const Touch& touch, bool isEnter);
    static void Send(const Message& message);

    std::vector<Touch> _touches; ///< By key.
    std::vector<Touch> _found;
    std::deque<Message> _messages;
};

} // namespace Engine
