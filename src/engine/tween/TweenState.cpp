#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

/// Seconds by which a moment may fall short and still count as reached.
constexpr double TOLERANCE = 1e-5;
constexpr double BEFORE_START = -1.0;

void Call(const std::function<void()>& callback)
{
    if (callback) {
        callback();
    }
}

} // namespace

void TweenState::Kill()
{
    Target = nullptr;
    for (const Entry& entry : Entries) {
        entry.State->Kill();
    }
}

void TweenState::GoTo(double time)
{
    _elapsed = time;
    const bool isBeforeStart = time + TOLERANCE < Delay;
    const bool isAtEnd = !isBeforeStart && !IsEndless() && !(time + TOLERANCE < Length());
    const double shownTime = isBeforeStart ? BEFORE_START : (isAtEnd ? Length() : time);
    if (!IsAlive() || std::exchange(_shownTime, shownTime) == shownTime) {
        return;
    }
    if (!std::exchange(_hasStarted, true)) {
        _paint = Begin ? Begin() : Painter();
        Call(OnStart);
    }

    // Only a sequence that turns back or starts over takes a started tween to before its start.
    if (isBeforeStart) {
        _pass = 0;
        _isComplete = false;
        Show(0.0);
        ShowEntries(BEFORE_START);
        return;
    }

    const double passesRun = Duration > TOLERANCE ? std::max(time - Delay, 0.0) / Duration : 0.0;
    FinishPassesBefore(isAtEnd ? std::max(Passes, 1) - 1 : TruncateToInt(passesRun));
    Show(isAtEnd ? 1.0 : passesRun - _pass);
    if (IsAlive()) {
        Call(OnUpdate);
    }
    if (std::exchange(_isComplete, isAtEnd) || !isAtEnd || !IsAlive()) {
        return;
    }
    Call(OnLoop);
    if (!IsAlive()) {
        return;
    }
    if (!IsNested) {
        Kill();
    }
    Call(OnComplete);
}

void TweenState::FinishPassesBefore(int pass)
{
    while (_pass < pass && IsAlive()) {
        Show(1.0);
        if (IsAlive()) {
            Call(OnLoop);
        }
        ++_pass;
        if (LoopType == LoopType::Restart) {
            ShowEntries(BEFORE_START);
        }
    }
    _pass = pass;
}

void TweenState::Show(double progress)
{
    if (!IsAlive()) {
        return;
    }
    const double t = LoopType == LoopType::Yoyo && _pass % 2 == 1 ? 1.0 - progress : progress;
    const float share = Eased(Ease, static_cast<float>(t), Overshoot, Period);
    if (_paint) {
        _paint(share);
    }
    ShowEntries((Ease == Ease::Linear ? t : share) * Duration);
}

void TweenState::ShowEntries(double time)
{
    // Going back, the later entries are undone first, so that the earlier ones have the last word.
    const bool goesBack = time < std::exchange(_entriesTime, time);
    for (std::size_t i = 0; i < Entries.size() && IsAlive(); ++i) {
        const Entry& entry = Entries[goesBack ? Entries.size() - 1 - i : i];
        entry.State->GoTo(time - entry.StartsAt);
    }
}

} // namespace Engine
