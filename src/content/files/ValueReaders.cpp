/*
 * Reads values from asset files and reports those that break a rule, through the node they came
 * from, so that the message points at the right entry. Numbers are held to bounds, names are
 * checked for shape and reuse, and references to models and controllers are checked for the nodes,
 * events or parameters that code relies on. The Read functions test an asset at once, while
 * WithNodes and Steered return a test to be run later on an asset that code asks for.
 */
#include "content/files/ValueReaders.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Model.h"
#include "engine/render/model/ModelLayout.h"

#include <algorithm>
#include <cctype>

using namespace Engine;

namespace Content {

namespace {

/// A save key names a file, with a suffix or two, and a file's name has room for 255 bytes.
constexpr std::size_t LONGEST_NAME = 64;

bool HasNode(const Model& model, std::string_view name)
{
    try {
        return std::ranges::count(model.Layout().Nodes, name, &ModelNode::Name) > 0;
    } catch (const std::runtime_error&) {
        // The model does not hold together, which is reported with its own file.
        return false;
    }
}

// The state and the event must match together: an event on another state's clip does not count. A
// state without a clip fires nothing, so the null test must come before its events are read.
bool Fires(const AnimatorController& controller, const StateEvent& wanted)
{
    for (const AnimatorLayer& layer : controller.Layers) {
        for (const AnimatorState& state : layer.States) {
            if (state.Name == wanted.State && state.Clip != nullptr &&
                std::ranges::count(state.Clip->Events, wanted.Event, &AnimationEvent::Name) > 0) {
                return true;
            }
        }
    }
    return false;
}

bool UsesIn(const std::vector<AnimatorTransition>& transitions, AnimatorParameter parameter)
{
    return std::ranges::any_of(transitions, [&](const AnimatorTransition& transition) {
        return std::ranges::count(transition.Conditions, parameter, &AnimatorCondition::Parameter) > 0;
    });
}

// A parameter counts as used if it sets a state's speed or stands in a condition of a transition,
// whether that leaves a state or the layer's AnyState. The layers are those of Original(), while
// Fires looks at the controller's own, where the clips are.
bool Uses(const AnimatorController& controller, AnimatorParameter parameter)
{
    return std::ranges::any_of(controller.Original().Layers, [&](const AnimatorLayer& layer) {
        return UsesIn(layer.AnyState, parameter) || std::ranges::any_of(layer.States, [&](const AnimatorState& state) {
                   return state.SpeedParameter == parameter || UsesIn(state.Transitions, parameter);
               });
    });
}

} // namespace

int ReadInt(const AssetNode& node, Bounds<int> bounds) { return node.IntIn(bounds.Least, bounds.Most); }

float ReadFloat(const AssetNode& node, Bounds<float> bounds) { return node.FloatIn(bounds.Least, bounds.Most); }

int ReadInt(const AssetNode& node, Bounds<int> bounds, int fallback)
{
    // The fallback is returned as it is, without a look at the bounds.
    return node.Exists() ? ReadInt(node, bounds) : fallback;
}

float ReadFloat(const AssetNode& node, Bounds<float> bounds, float fallback)
{
    return node.Exists() ? ReadFloat(node, bounds) : fallback;
}

std::vector<AssetNode> NonEmptyItems(const AssetNode& list)
{
    // The list is returned even when the check fails, so a caller should not take the first entry
    // for granted.
    std::vector<AssetNode> items = list.Items();
    list.Check(!items.empty(), "at least one entry");
    return items;
}

std::string ReadUniqueName(const AssetNode& node, std::set<std::string>& taken)
{
    std::string name = node.Text();
    // The letter is taken as unsigned because isalnum is undefined for negative values, which a
    // plain char can have for bytes outside ASCII.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    const bool isShort = name.size() <= LONGEST_NAME;
    // Only a well-formed name goes on to join `taken`. "gold_chest" passes, "gold chest" fails on
    // its space, and a second "gold_chest" fails below, where insert reports that nothing was
    // added.
    if (node.Check(!name.empty() && isShort && std::ranges::all_of(name, isPlain),
                   Format("a name of up to {} letters, digits and underscores", LONGEST_NAME))) {
        node.Check(taken.insert(name).second, "a name that nothing else uses");
    }
    return name;
}

std::string ReadEffectName(const AssetNode& node)
{
    const auto* effect = node.Reference<ParticleEffect>();
    // Without a valid reference the name is empty, so callers must be ready for that.
    return effect ? effect->AssetName : std::string();
}

const AnimatorController* ReadControllerWith(const AssetNode& node, const std::vector<StateEvent>& events)
{
    const auto* controller = node.Reference<AnimatorController>();
    if (controller == nullptr) {
        return nullptr;
    }
    // Every event is checked, so one run can report several that are missing.
    for (const StateEvent& wanted : events) {
        node.Check(
            Fires(*controller, wanted),
            Format("a controller whose \"{}\" state plays a clip with the event \"{}\"", wanted.State, wanted.Event));
    }
    return controller;
}

std::function<std::string(const Model&)> WithNodes(std::vector<std::string> names)
{
    // An empty string means that the model will do. Otherwise the text says what it lacks, and
    // names just the first missing node. The names are moved into the function, which can outlive
    // this call.
    return [names = std::move(names)](const Model& model) {
        const auto missing =
            std::ranges::find_if(names, [&](const std::string& name) { return !HasNode(model, name); });
        return missing == names.end() ? std::string() : Format("with a node \"{}\"", *missing);
    };
}

std::function<std::string(const AnimatorController&)> Steered(std::vector<std::string> parameters)
{
    return [parameters = std::move(parameters)](const AnimatorController& controller) {
        const auto unused = std::ranges::find_if(
            parameters, [&](const std::string& name) { return !Uses(controller, AnimatorParameter(name)); });
        // Gives the same kind of answer as WithNodes: empty when all is well, or else the first
        // parameter that steers nothing.
        return unused == parameters.end() ? std::string() : Format("steered by the parameter \"{}\"", *unused);
    };
}

const Model* ReadModelWith(const AssetNode& node, const std::vector<std::string_view>& nodeNames)
{
    const Model* model = node.Reference<Model>();
    if (model == nullptr) {
        return nullptr;
    }
    // Unlike WithNodes, this names each missing node. The model is returned even if some are
    // missing.
    for (const std::string_view name : nodeNames) {
        node.Check(HasNode(*model, name), Format("a model with a node \"{}\"", name));
    }
    return model;
}

} // namespace Content
