#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace Engine {

/// A running tween or sequence. Private to this folder.
class TweenState {
public:
    /// Shows the tween at an eased share of its way.
    using Painter = std::function<void(float share)>;

    /// A part of a sequence.
    struct Entry {
        double StartsAt = 0.0;
        std::shared_ptr<TweenState> State;
    };

    Ref<const Object> Target;
    std::optional<Handle> Owner;
    /// Reads the start values when the delay is over. Empty for a sequence and a delayed call.
    std::function<Painter()> Begin;
    std::vector<Entry> Entries;
    double LastAppendedAt = 0.0;

    double Duration = 0.0; ///< Of one pass.
    double Delay = 0.0;
    Engine::Ease Ease = Engine::Ease::OutQuad;
    float Overshoot = DEFAULT_OVERSHOOT;
    float Period = 0.0f;
    int Passes = 1;
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    float Speed = 1.0f;
    bool UsesRealTime = false;
    bool IsNested = false; ///< Run by a sequence, which may play it again after it has completed.
    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnLoop;
    std::function<void()> OnComplete;

    bool IsAlive() const { return Target && (!Owner || Owner->IsAlive()); }
    bool IsEndless() const { return Passes < 0; }
    /// With the delay and every pass; one pass of an endless tween.
    double Length() const { return Delay + Duration * std::max(Passes, 1); }
    void Kill();
    void Advance(double seconds) { GoTo(_elapsed + seconds * Speed); }
    /// `time` counts from the start of the delay.
    void GoTo(double time);

private:
    void FinishPassesBefore(int pass);
    /// `progress` is 0..1 through the present pass.
    void Show(double progress);
    void ShowEntries(double time);

    Painter _paint;
    double _elapsed = 0.0;
    double _shownTime = -1.0;
    double _entriesTime = 0.0;
    int _pass = 0;
    bool _hasStarted = false;
    bool _isComplete = false;
};

} // namespace Engine
