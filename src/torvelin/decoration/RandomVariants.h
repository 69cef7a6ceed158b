#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// Shows one of its object's children, drawn anew each time it is enabled, and hides the others.
class RandomChildOnEnable final : public Engine::Component {
private:
    void Enabled() override;
};

/// Turns its object by random whole steps.
class RandomRotation final : public Engine::Component {
public:
    // The world axes to turn about.
    bool X = false;
    bool Y = false;
    bool Z = false;
    bool RandomizeOnEnable = false;
    int Sensitivity = 90; ///< Degrees a step.

    void Randomize();

private:
    void Enabled() override;

    float DrawAngle() const;
};

} // namespace Torvelin
