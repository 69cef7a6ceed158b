#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {

/// Base of a decoration that goes out and comes back for ever, beginning a moment after it starts.
class LoopCore : public Engine::Component {
public:
    float TravelTime = 0.0f; ///< Seconds, one way.
    float WaitAfterEnd = 0.0f;
    float WaitAfterComeBack = 0.0f; ///< Also before the first way out.
    bool RandomDelay = true;        ///< Begins after MinDelay..MaxDelay seconds, so that neighbours fall out of step.
    float MinDelay = 0.2f;
    float MaxDelay = 1.0f;
    Engine::Ease TravelCurve = Engine::Ease::OutQuad;
    Engine::Ease ComeBackCurve = Engine::Ease::OutQuad;

protected:
    /// Makes `loop` endless, and appends the waits and the two ways to it.
    void AppendRoundTrip(const Engine::Sequence& loop, const Engine::Tween& out, const Engine::Tween& back) const;

private:
    void Started() override;

    Engine::Routine BeginAfterDelay();
    virtual void Begin(const Engine::Sequence& loop) = 0;
};

/// Moves its object by a local offset and back.
class LoopMovement final : public LoopCore {
public:
    Engine::Vector3 MoveVector;

private:
    void Created() override { _beginPosition = GetTransform().LocalPosition(); }
    void Begin(const Engine::Sequence& loop) override;

    Engine::Vector3 _beginPosition;
};

/// Swings its object between two local angles about one axis, the shorter way.
class LoopRotation final : public LoopCore {
public:
    enum class Axis { X, Y, Z };

    Axis RotationAxis = Axis::Y;
    float BeginAngle = 0.0f;
    float EndAngle = 0.0f;
    // At the start and the end of every round.
    Engine::Signal<> OnStartTween;
    Engine::Signal<> OnCompleteTween;

private:
    void Begin(const Engine::Sequence& loop) override;

    Engine::Quaternion RotationAt(float angle) const;
};

} // namespace Torvelin
