#pragma once

#include "engine/core/Vector.h"

#include <array>
#include <span>

namespace Engine {

class PathAgent;

/// The agents and characters round one agent at this moment, and how it keeps clear of them.
class Neighbours {
public:
    /// With `areIgnored` there are none.
    Neighbours(const PathAgent& self, bool areIgnored);

    /// Turns a velocity just enough to pass whoever it would run into on the way to `end`.
    Vector3 SteerAround(Vector3 velocity, Vector3 end) const;
    /// The move that takes the agent out of the others. Who walks gives way to who stands.
    Vector3 Separation() const;
    /// Whether the agent has come up against someone who covers `end` and is nearer to it.
    bool Block(Vector3 end) const;

private:
    static constexpr std::size_t CAPACITY = 8;

    struct Neighbour {
        Vector3 Offset; ///< From the agent, along the ground.
        Vector3 Velocity;
        float Room = 0.0f; ///< The least distance between the two.
        bool IsAgent = false;
    };

    void Consider(Vector3 position, Vector3 velocity, float radius, bool isAgent);
    std::span<const Neighbour> All() const { return {_neighbours.data(), _count}; }

    const PathAgent& _self;
    Vector3 _position;
    std::array<Neighbour, CAPACITY> _neighbours;
    std::size_t _count = 0;
};

} // namespace Engine
