#pragma once

namespace Torvelin {

/// Something that reacts when the player's body touches it.
class ICollidable {
public:
    virtual void OnCollide() = 0;

protected:
    ~ICollidable() = default;
};

} // namespace Torvelin
