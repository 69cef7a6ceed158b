/*
 * Plays the states of one layer as a stack, oldest first, whose last entry is the present state. A
 * transition pushes a new entry that gains weight over the older ones, and Advance drops those
 * that a fully faded-in entry hides. Evaluate then samples the stack from the bottom up and blends
 * each entry over the result. Use must come first, since the other methods read the layer and the
 * bound clips it stores.
 */
#include "engine/animation/LayerPlayer.h"

namespace Engine {

namespace {

/// Keeps a wild speed from flooding a frame with the events of endless loops.
constexpr float MAX_PROGRESS_PER_FRAME = 16.0f;

bool Holds(const AnimatorCondition& condition, const ParameterValues& parameters)
{
    const float value = parameters.Get(condition.Parameter);
    // Both comparisons are strict, so a value equal to the threshold fails either way.
    return condition.IsAbove ? value > condition.Threshold : value < condition.Threshold;
}

/// Clips play forwards only: a negative or NaN speed stands still. A state without a clip lasts one second.
float ProgressStep(const AnimatorState& state, float seconds, const ParameterValues& parameters)
{
    const float speed = state.Speed * (state.SpeedParameter ? parameters.Get(*state.SpeedParameter) : 1.0f);
    // Progress counts clip lengths, not seconds: 0.1 seconds at speed 2 in a clip of 4 seconds
    // adds 0.05.
    const float step = seconds * speed / (state.Clip ? state.Clip->Length : 1.0f);
    return step > 0.0f ? std::min(step, MAX_PROGRESS_PER_FRAME) : 0.0f;
}

/// Appends the events from progress `from` up to, but not including, `to`.
void CollectEvents(const AnimationClip& clip, float from, float to, std::vector<const AnimationEvent*>& events)
{
    if (clip.Events.empty()) {
        return;
    }
    // A clip that does not loop has only lap 0, so nothing is collected once `from` has reached 1.
    const int lastLap = clip.Loop ? FloorToInt(to) : 0;
    for (int lap = FloorToInt(from); lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : clip.Events) {
            // Going from 0.9 to 1.3 in a loop, an event a quarter through the clip has moments
            // 0.25 and 1.25, and only the second is passed. Leaving out `to` keeps an event on the
            // border of two frames from firing twice.
            const float moment = static_cast<float>(lap) + event.Time / clip.Length;
            if (moment >= from && moment < to) {
                events.push_back(&event);
            }
        }
    }
}

} // namespace

void LayerPlayer::Use(const AnimatorLayer& layer, PoseBinding& binding, const SceneObject& root)
{
    // The layer and the bound clips are kept by pointer and must outlive their use here. The
    // playing entries keep their state indexes, so the new layer needs a state at each of them.
    _layer = &layer;
    _clips.clear();
    for (const AnimatorState& state : layer.States) {
        _clips.push_back(state.Clip ? &binding.Bind(*state.Clip, root) : nullptr);
    }
}

const AnimatorTransition* LayerPlayer::FindTransition(const ParameterValues& parameters) const
{
    const auto isOpen = [&](const AnimatorTransition& transition) {
        // Progress keeps counting over laps, so an ExitTime of 1.5 waits for one and a half passes
        // of the clip.
        return Progress() >= transition.ExitTime &&
               std::ranges::all_of(transition.Conditions, [&](const auto& test) { return Holds(test, parameters); });
    };
    for (const AnimatorTransition& transition : _layer->AnyState) {
        // Without this test, a condition that stays true would restart its target again and again.
        if (transition.To != _playing.back().State && isOpen(transition)) {
            return &transition;
        }
    }
    const auto found = std::ranges::find_if(State().Transitions, isOpen);
    return found == State().Transitions.end() ? nullptr : &*found;
}

const AnimatorTransition* LayerPlayer::TakeTransition(const ParameterValues& parameters)
{
    const AnimatorTransition* transition = FindTransition(parameters);
    if (transition == nullptr) {
        return nullptr;
    }
    // Before the first frame nothing was shown, so there is nothing to fade from.
    if (transition->Fade > 0.0f && _hasAdvanced) {
        // A fade of 0.25 seconds gains weight at 4 per second, starting from nothing.
        _playing.push_back({.State = transition->To, .Weight = 0.0f, .FadeRate = 1.0f / transition->Fade});
    } else {
        _playing.assign(1, {.State = transition->To});
    }
    return transition;
}

void LayerPlayer::Advance(float seconds, const ParameterValues& parameters, std::vector<const AnimationEvent*>& events)
{
    _hasAdvanced = true;
    // Taken before the clips move, as the start of the span searched for events.
    const float before = Progress();
    auto oldestVisible = _playing.begin();
    for (auto playing = _playing.begin(); playing != _playing.end(); ++playing) {
        playing->Progress += ProgressStep(_layer->States[playing->State], seconds, parameters);
        playing->Weight += playing->FadeRate * seconds;
        if (playing->Weight >= 1.0f) {
            // The newest entry at full weight hides those beneath it: weights 1, 0.6 and 1 leave
            // only the last. Without such an entry nothing is erased, so the stack cannot become
            // empty.
            oldestVisible = playing;
        }
    }
    _playing.erase(_playing.begin(), oldestVisible);

    // Only the present state gives events; states that are fading out stay silent.
    if (State().Clip != nullptr) {
        CollectEvents(*State().Clip, before, Progress(), events);
    }
}

void LayerPlayer::Evaluate(const PoseBinding& binding, Pose& pose)
{
    if (_playing.size() > 1) {
        // The pose as it was under this layer. Each newer entry is sampled onto a copy of it, so
        // channels its clip does not move fade to what lies beneath the layer, not to the older
        // state's values.
        _beneath = pose;
    }
    Sample(_playing.front(), pose);
    for (std::size_t i = 1; i < _playing.size(); ++i) {
        _incoming = _beneath;
        Sample(_playing[i], _incoming);
        binding.Blend(pose, _incoming, _playing[i].Weight);
    }
}

void LayerPlayer::Sample(const PlayingState& playing, Pose& pose) const
{
    const BoundClip* bound = _clips[playing.State];
    if (bound == nullptr) {
        return;
    }
    // A loop uses the fraction, so progress 2.25 samples a quarter into the clip. Otherwise the
    // time may run past the clip's length.
    const float share = bound->Clip->Loop ? playing.Progress - std::floor(playing.Progress) : playing.Progress;
    bound->Sample(share * bound->Clip->Length, pose);
}

} // namespace Engine
