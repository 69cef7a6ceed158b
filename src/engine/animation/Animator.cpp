/*
 * Runs an animator's layers each frame and writes the blended pose to its transforms. While
 * enabled, an animator is in the stage runner, which calls Advance through AdvanceOneFrame.
 * Advance binds stale layers, takes transitions, lets each layer move on and add to one pose,
 * applies that pose and fires the passed events last. SetController and Disabled only mark or drop
 * the layers; the next Advance builds them again.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/StageRunner.h"
#include "engine/core/Static.h"
#include "engine/scene/Time.h"

#include <map>
#include <utility>

namespace Engine {

namespace {

void AdvanceOneFrame(Animator& animator) { animator.Advance(animator.UseRealTime ? Time::RealDelta() : Time::Delta()); }

Static<StageRunner<Animator, FrameStage::Animation, AdvanceOneFrame>> runningAnimators;

} // namespace

/// Everything an animator keeps between frames.
struct Animator::Playback {
    const AnimatorController* Controller = nullptr;
    ParameterValues Parameters;
    // Signals live apart from the layers, so StartOver and a change of controller leave listeners
    // connected.
    std::map<std::string, Signal<>, std::less<>> Events;

    PoseBinding Binding;
    std::vector<LayerPlayer> Layers;
    bool AreLayersStale = true;
    Pose PresentPose;

    // Kept between frames so that a frame does not allocate.
    std::vector<const AnimatorTransition*> TakenTransitions;
    // Holds pointers to events, not copies; each Advance clears the list before the layers fill it
    // again.
    std::vector<const AnimationEvent*> PassedEvents;

    /// Binds late, so that a template may set the controller before it has built the model.
    void RefreshLayers(const SceneObject& root)
    {
        // Reads and clears the flag in one step. Controller must not be null beyond this point,
        // which Advance checks first.
        if (!std::exchange(AreLayersStale, false)) {
            return;
        }
        // Players that already exist survive the resize, so a switch between overrides keeps their
        // states and only calls Use again with the new layer.
        Layers.resize(Controller->Layers.size());
        for (std::size_t i = 0; i < Layers.size(); ++i) {
            Layers[i].Use(Controller->Layers[i], Binding, root);
        }
    }

    // Drops every player but leaves the controller and the parameters alone; Disabled clears the
    // parameters itself.
    void StartOver()
    {
        Layers.clear();
        AreLayersStale = true;
        PresentPose.RigWeight = 1.0f;
    }

    /// Every layer sees a trigger before it is cleared.
    void TakeTransitions()
    {
        TakenTransitions.clear();
        for (LayerPlayer& layer : Layers) {
            // A layer takes at most one transition here per frame.
            if (const AnimatorTransition* transition = layer.TakeTransition(Parameters)) {
                TakenTransitions.push_back(transition);
            }
        }
        for (const AnimatorTransition* transition : TakenTransitions) {
            for (const AnimatorCondition& condition : transition->Conditions) {
                // Ordinary conditions keep their values; only triggers are used up.
                if (condition.IsTrigger) {
                    Parameters.Set(condition.Parameter, 0.0f);
                }
            }
        }
    }

    const LayerPlayer* Layer(int index) const
    {
        // A negative or too large index gives null, which the callers turn into an empty name or a
        // progress of 0.
        return index >= 0 && index < std::ssize(Layers) ? &Layers[index] : nullptr;
    }
};

Animator::Animator() : _playback(std::make_unique<Playback>()) {}

// Defined here because the unique_ptr can only destroy a Playback where the type is complete.
Animator::~Animator() = default;

const AnimatorController* Animator::Controller() const { return _playback->Controller; }

void Animator::SetController(const AnimatorController* controller)
{
    const AnimatorController* previous = std::exchange(_playback->Controller, controller);
    _playback->AreLayersStale = true;
    // Two overrides of one base share the same Original(), so their layers stay. A null on either
    // side, or a different original, starts over.
    if (previous == nullptr || controller == nullptr || &previous->Original() != &controller->Original()) {
        _playback->StartOver();
    }
}

float Animator::GetFloat(AnimatorParameter parameter) const { return _playback->Parameters.Get(parameter); }

void Animator::SetFloat(AnimatorParameter parameter, float value) { _playback->Parameters.Set(parameter, value); }

std::string_view Animator::StateName(int layer) const
{
    const LayerPlayer* player = _playback->Layer(layer);
    return player ? std::string_view(player->State().Name) : std::string_view();
}

float Animator::StateProgress(int layer) const
{
    const LayerPlayer* player = _playback->Layer(layer);
    return player ? player->Progress() : 0.0f;
}

float Animator::RigWeight() const { return _playback->PresentPose.RigWeight; }

// Creates the signal on first request. Map entries do not move, so the reference stays good while
// others are added, until the animator is destroyed.
Signal<>& Animator::Event(std::string_view name) { return _playback->Events[std::string(name)]; }

Ref<Transform> Animator::GetBoneTransform(HumanBone bone) const
{
    const Ref<SceneObject> object = GetObject().FindChild(EnumName(bone));
    return object ? Ref<Transform>(object->GetTransform()) : Ref<Transform>();
}

void Animator::Advance(float seconds)
{
    Playback& playback = *_playback;
    if (playback.Controller == nullptr) {
        return;
    }
    playback.RefreshLayers(GetObject());
    playback.TakeTransitions();

    playback.PassedEvents.clear();
    // Each frame begins from the neutral pose, so the layers' offsets do not pile up on those of
    // the frame before.
    playback.PresentPose = playback.Binding.Neutral();
    // The order matters, as a later layer covers the earlier ones.
    for (LayerPlayer& layer : playback.Layers) {
        layer.Advance(seconds, playback.Parameters, playback.PassedEvents);
        layer.Evaluate(playback.Binding, playback.PresentPose);
    }
    playback.Binding.Apply(playback.PresentPose);

    // A listener may destroy the animator, and the playback with it.
    const Handle self = GetHandle();
    // The handle is tested before the playback is touched on each round, so the loop ends without
    // reading freed memory once a listener has destroyed the animator.
    for (std::size_t i = 0; self.IsAlive() && i < playback.PassedEvents.size(); ++i) {
        // Uses find and not the index operator, so an event nobody asked for adds no entry.
        if (const auto event = playback.Events.find(playback.PassedEvents[i]->Name); event != playback.Events.end()) {
            event->second.Invoke();
        }
    }
}

void Animator::Enabled() { runningAnimators->Add(*this); }

void Animator::Disabled()
{
    runningAnimators->Remove(*this);
    // When the state is held, parameters and layers stay as they are and play on from there once
    // enabled again.
    if (!HoldStateWhileDisabled) {
        _playback->Parameters.Clear();
        _playback->StartOver();
    }
}

} // namespace Engine
