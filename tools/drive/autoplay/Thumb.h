#pragma once

#include "engine/core/Vector.h"

namespace Drive {

class Driver;

/// A thumb on the battle's joystick. It queues pointer events for the next frame.
class Thumb {
public:
    explicit Thumb(Driver& driver) : _driver(driver) {}

    /// Pushes the stick all the way in a direction of the world. A thumb that was lifted lands first, and pushes at the
    /// next call.
    void Push(Engine::Vector3 direction);
    void Lift();

private:
    Driver& _driver;
    bool _isDown = false;
};

} // namespace Drive
