/*
 * Gathers who is near one agent at a single moment and works out how to move among them. The
 * constructor fills a small fixed list through Consider, and the queries read only that list, so
 * an object goes stale once anyone moves. Steering bends a velocity ahead of a meeting, while
 * separation undoes overlaps that already exist.
 */
#include "engine/navigation/Neighbours.h"

#include "engine/navigation/NavigationRegistry.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/CharacterBody.h"

namespace Engine {

namespace {

constexpr float NOTICE_DISTANCE = 4.0f;
constexpr float NOTICE_HEIGHT = 1.5f;
constexpr float FORESIGHT = 0.7f; ///< Seconds.
constexpr float ELBOW_ROOM = 0.1f;
constexpr float ALLOWED_OVERLAP = 0.02f;
/// Someone this nearly straight ahead is passed on the right, so that two who meet agree.
constexpr float KEEP_RIGHT_BIAS = 0.05f;

} // namespace

Neighbours::Neighbours(const PathAgent& self, bool areIgnored) : _self(self), _position(self.GetTransform().Position())
{
    if (areIgnored) {
        return;
    }
    for (const PathAgent* agent : NavigationRegistry::Instance().Agents) {
        if (agent != &self && !agent->IsHeld()) {
            Consider(agent->GetTransform().Position(), agent->Velocity(), agent->Radius, true);
        }
    }
    for (const CharacterBody* character : CharacterBody::All()) {
        if (&character->GetObject() != &self.GetObject() && !character->GetRigidbody().IsKinematic()) {
            Consider(character->GetTransform().Position(), character->PlanarVelocity(), character->Radius(), false);
        }
    }
}

void Neighbours::Consider(Vector3 position, Vector3 velocity, float radius, bool isAgent)
{
    const Vector3 offset = position - _position;
    // The first eight in range are kept, not the nearest eight; agents are offered before
    // characters and so fill the list first.
    if (_count < CAPACITY && offset.SqrLength() < NOTICE_DISTANCE * NOTICE_DISTANCE &&
        std::abs(offset.Y) < NOTICE_HEIGHT) {
        _neighbours[_count++] = {offset.Flat(), velocity, _self.Radius + radius, isAgent};
    }
}

Vector3 Neighbours::SteerAround(Vector3 velocity, Vector3 end) const
{
    const Vector3 toEnd = (end - _position).Flat();
    const Neighbour* soonest = nullptr;
    float soonestTime = FORESIGHT;
    for (const Neighbour& other : All()) {
        const Vector3 closing = velocity - other.Velocity;
        // Whoever covers the end cannot be passed on the way to it, so only those nearer than the
        // end and clear of it count.
        const bool isInTheWay =
            other.Offset.SqrLength() < toEnd.SqrLength() && Distance(other.Offset, toEnd) > other.Room;
        // A positive approach also means that closing is not zero, which the division below needs.
        if (!isInTheWay || Dot(closing, other.Offset) <= 0.0f || Dot(velocity, other.Offset) <= 0.0f) {
            continue;
        }
        // Time of the closest approach: 2 units ahead and closing at 4 gives 8 / 16 = 0.5 s,
        // within the foresight.
        const float time = Dot(closing, other.Offset) / closing.SqrLength();
        if (time < soonestTime && Distance(other.Offset, closing * time) < other.Room + ELBOW_ROOM) {
            soonest = &other;
            soonestTime = time;
        }
    }
    if (soonest == nullptr) {
        return velocity;
    }

    // Close in along the tangent to its circle.
    const Vector3 closing = velocity - soonest->Velocity;
    const Vector3 ahead = soonest->Offset.Normalized();
    const Vector3 right = Cross(Vector3::Up(), ahead);
    const float side = Dot(closing.Normalized(), right) > -KEEP_RIGHT_BIAS ? 1.0f : -1.0f;
    // Room 1.0 plus 0.1 at a distance of 2.2 gives 0.5, a turn of 30 degrees. Closer than the room
    // it is held at 1, which means straight sideways.
    const float sine = Clamp01((soonest->Room + ELBOW_ROOM) / soonest->Offset.Length());
    const Vector3 tangent = ahead * std::sqrt(1.0f - sine * sine) + right * (side * sine);
    return (tangent * closing.Length() + soonest->Velocity).Normalized() * velocity.Length();
}

Vector3 Neighbours::Separation() const
{
    const bool isWalking = _self.Velocity() != Vector3();
    Vector3 separation;
    for (const Neighbour& other : All()) {
        const float overlap = other.Room - other.Offset.Length();
        const bool otherGivesWay = !other.IsAgent || other.Velocity != Vector3();
        // Two agents who stand push each other apart, but a standing agent yields neither to a
        // walking one nor to a character.
        if (overlap > ALLOWED_OVERLAP && (isWalking || !otherGivesWay)) {
            const Vector3 away = -other.Offset.Normalized();
            separation += (away == Vector3() ? Vector3::Right() : away) * overlap;
        }
    }
    return separation;
}

bool Neighbours::Block(Vector3 end) const
{
    const Vector3 toEnd = (end - _position).Flat();
    // The minimum asks for two things: the other's circle covers the end, and the other is no
    // farther from it than the agent.
    return std::ranges::any_of(All(), [toEnd](const Neighbour& other) {
        return other.Offset.Length() < other.Room + ELBOW_ROOM &&
               Distance(other.Offset, toEnd) <= std::min(other.Room, toEnd.Length());
    });
}

} // namespace Engine
