/*
 * Builds AnimatorController assets, either from parameters and layers of their own or as a copy of
 * a base controller with some clips exchanged. For a full controller the parameter kinds come
 * first, then each layer's states, then the transitions, since each step looks names up in the one
 * before. The kinds serve only to read and check conditions and speed parameters; the controller
 * itself keeps the parameter ids. Mistakes are reported on their node while the rest is still
 * read.
 */
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetNode.h"

#include <map>

namespace Engine {

namespace {

enum class ParameterKind { Bool, Float, Trigger };
ENGINE_ENUM_NAMES(ParameterKind, Bool, Float, Trigger)

using ParameterKinds = std::map<std::string, ParameterKind>;

float NonNegative(const AssetNode& node, float fallback) { return node.Exists() ? node.FloatIn(0.0f) : fallback; }

AnimatorCondition ReadCondition(const std::string& name, const AssetNode& node, const ParameterKinds& kinds)
{
    // The id is set before the name is checked, so an unlisted name still gives a condition with
    // that id.
    AnimatorCondition condition{AnimatorParameter(name)};
    const auto kind = kinds.find(name);
    if (!node.Check(kind != kinds.end(), "a parameter listed in Parameters")) {
        return condition;
    }
    if (kind->second == ParameterKind::Float) {
        // Above wins if both are given. Without it Below is read, so a Float test needs one of the
        // two: Below 0.5 gives a threshold of 0.5 with IsAbove false.
        condition.IsAbove = node["Above"].Exists();
        condition.Threshold = node[condition.IsAbove ? "Above" : "Below"].Float();
        return condition;
    }
    // A Bool or Trigger leaves the threshold at its default: true asks for a value above it, false
    // for one below it.
    condition.IsAbove = node.Bool();
    condition.IsTrigger = kind->second == ParameterKind::Trigger;
    return condition;
}

std::vector<AnimatorTransition> ReadTransitions(const AssetNode& list, const AnimatorLayer& layer,
                                                const ParameterKinds& kinds)
{
    std::vector<AnimatorTransition> transitions;
    for (const AssetNode& node : list.OptionalItems()) {
        AnimatorTransition& transition = transitions.emplace_back();
        const auto target = std::ranges::find(layer.States, node["To"].Text(), &AnimatorState::Name);
        if (node["To"].Check(target != layer.States.end(), "a state of this layer")) {
            // The target is kept as an index into the layer's states, so reordering or removing
            // states later would send transitions to the wrong place.
            transition.To = static_cast<int>(target - layer.States.begin());
        }
        for (const auto& [name, test] : node["If"].OptionalFields()) {
            transition.Conditions.push_back(ReadCondition(name, test, kinds));
        }
        transition.ExitTime = NonNegative(node["ExitTime"], 0.0f);
        transition.Fade = NonNegative(node["Fade"], 0.0f);
        // With neither, the transition would be open at once, as an empty list of conditions holds
        // and progress starts at 0.
        node.Check(!transition.Conditions.empty() || transition.ExitTime > 0.0f, "an If or an ExitTime");
    }
    return transitions;
}

AnimatorState ReadState(const std::string& name, const AssetNode& node, const ParameterKinds& kinds)
{
    AnimatorState state;
    state.Name = name;
    state.Clip = node["Clip"].OptionalReference<AnimationClip>();
    // A missing Speed keeps the state's default.
    state.Speed = NonNegative(node["Speed"], state.Speed);
    if (const AssetNode parameter = node["SpeedParameter"]; parameter.Exists()) {
        const std::string parameterName = parameter.Text();
        const auto kind = kinds.find(parameterName);
        // Speed is multiplied by this parameter during playback, so a Bool or Trigger is reported
        // here.
        parameter.Check(kind != kinds.end() && kind->second == ParameterKind::Float, "a Float parameter");
        state.SpeedParameter = AnimatorParameter(parameterName);
    }
    return state;
}

AnimatorLayer ReadLayer(const AssetNode& node, const ParameterKinds& kinds)
{
    AnimatorLayer layer;
    const auto states = node["States"].Fields();
    for (const auto& [name, state] : states) {
        layer.States.push_back(ReadState(name, state, kinds));
    }
    // A second pass, because a transition may lead to a state listed further down. States were
    // added in field order, so index i means the same in both lists.
    for (std::size_t i = 0; i < states.size(); ++i) {
        layer.States[i].Transitions = ReadTransitions(states[i].second["Transitions"], layer, kinds);
    }
    layer.AnyState = ReadTransitions(node["AnyState"], layer, kinds);
    return layer;
}

void ReadLayers(const AssetNode& node, AnimatorController& controller)
{
    ParameterKinds kinds;
    for (const auto& [name, kind] : node["Parameters"].OptionalFields()) {
        kinds[name] = kind.Enum<ParameterKind>();
    }
    for (const AssetNode& item : node["Layers"].Items()) {
        AnimatorLayer layer = ReadLayer(item, kinds);
        // A layer without states is dropped: playback starts at state 0, which has to exist.
        if (item["States"].Check(!layer.States.empty(), "at least one state")) {
            controller.Layers.push_back(std::move(layer));
        }
    }
}

/// Gives every state of that name another clip, and tells whether there was one.
bool ReplaceClip(AnimatorController& controller, const std::string& stateName, const AnimationClip* clip)
{
    bool isFound = false;
    for (AnimatorLayer& layer : controller.Layers) {
        if (const auto state = std::ranges::find(layer.States, stateName, &AnimatorState::Name);
            state != layer.States.end()) {
            state->Clip = clip;
            // The search goes on, since other layers may have a state of the same name.
            isFound = true;
        }
    }
    return isFound;
}

void ReadOverride(const AssetNode& node, AnimatorController& controller)
{
    const AnimatorController* base = node["Base"].Reference<AnimatorController>();
    // A controller that names itself as its base is reported and takes no layers from it.
    if (base != nullptr && node["Base"].Check(base != &controller, "another controller")) {
        controller.Base = base;
        // The layers are copied, so exchanging clips below leaves the base as it was. Transition
        // indexes stay valid, because only clips change.
        controller.Layers = base->Layers;
    }
    for (const auto& [stateName, clip] : node["Clips"].Fields()) {
        const bool isReplaced = ReplaceClip(controller, stateName, clip.Reference<AnimationClip>());
        // Without a base there are no copied states to match, so the missing base is not followed
        // by a complaint for each clip.
        clip.Check(isReplaced || controller.Base == nullptr, "a state of the base controller");
    }
}

} // namespace

void ReadAnimatorControllers(const AssetNode& root)
{
    for (const auto& [name, node] : root.Fields()) {
        auto& controller = node.Define<AnimatorController>(name);
        // Base decides the form: with it only Base and Clips are read, and Parameters and Layers
        // are ignored.
        if (node["Base"].Exists()) {
            ReadOverride(node, controller);
        } else {
            ReadLayers(node, controller);
        }
    }
}

} // namespace Engine
