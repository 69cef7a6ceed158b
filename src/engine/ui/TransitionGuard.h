#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps taps off a panel while it comes and goes, so that a tap acts only on what was there when it came down. For
/// OpeningSeconds after each enable the panel's block takes every touch on it and passes none on; for ClosingSeconds
/// after it is disabled no block takes a touch anywhere, so a second tap lands on nothing that the panel uncovered.
class TransitionGuard final : public Component {
public:
    float OpeningSeconds = 0.3f; ///< Of real time.
    float ClosingSeconds = 0.3f; ///< Of real time.

    bool IsOpening() const;
    /// Seconds of real time since it was last enabled; 0 while it is disabled.
    float SecondsShown() const;

    /// Some guarded panel closed a moment ago.
    static bool IsAnyClosing();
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
