#pragma once

#include "engine/core/Matrix.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Keeps taps off a panel while it comes and goes, so that a tap acts only on what was there when it came down. For
/// OPENING_SECONDS after each enable the panel's block takes every touch on it and passes none on; for CLOSING_SECONDS
/// after it is disabled or destroyed no block takes a touch where it was, so a second tap lands on nothing that the
/// panel uncovered. A change of the window's shape ends that early, since what lay there may have moved.
class TransitionGuard final : public Component {
public:
    /// Of real time: a little longer than a panel takes to pop in.
    static constexpr float OPENING_SECONDS = 0.3f;
    /// Of real time: a little longer than the gap between the two taps of a quick double tap.
    static constexpr float CLOSING_SECONDS = 0.3f;

    /// Where a guarded panel's block lay as it closed: its world matrix and laid-out size.
    struct Area {
        Matrix World;
        Vector2 Size;
    };

    bool IsOpening() const;
    /// Seconds of real time since it was last enabled; 0 while it is disabled.
    float SecondsShown() const;

    /// Where guarded panels closed a moment ago and have not opened again since, those destroyed since included.
    static std::vector<Area> Closing();
    /// Some guarded panel is opening or closing.
    static bool IsAnySettling();

    /// Ahead of every component that might ask it in the same frame.
    int Order() const override { return -100; }

private:
    void Enabled() override;
    void Disabled() override;

    float _shownAt = 0.0f;
};

} // namespace Engine
