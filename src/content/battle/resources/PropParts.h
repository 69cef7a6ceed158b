#pragma once

#include "content/ui/Builder.h"

namespace Engine {
class AssetNode;
class AudioClip;
class Model;
} // namespace Engine

namespace Torvelin {
class AudioPlayer;
}

namespace Content {

// What the things that stand and lie about in an arena are built from.

/// The name of a particle effect that exists.
std::string ReadEffectName(const Engine::AssetNode& node);

/// A model that must have those nodes.
const Engine::Model* ReadModelWith(const Engine::AssetNode& node, std::initializer_list<std::string_view> nodeNames);

/// A handler that plays a pooled effect where `place` stands.
std::function<void()> SpawnEffectAt(Engine::SceneObject& place, std::string_view effect);

/// Makes `root` solid on that layer, and returns the child that cuts it out of the navigation graph.
Engine::SceneObject& MakeObstacle(Engine::SceneObject& root, int layer);

/// All of a model's parts in one draw call, on a new child: for the time before any of them moves.
Engine::SceneObject& AddWholeModel(Engine::SceneObject& parent, const Engine::Model& model);

/// Makes `root` a trigger on that layer, and returns an empty child that floats over it to carry the looks.
Engine::SceneObject& MakePickUp(Engine::SceneObject& root, int layer);

/// A model that casts no shadow.
Engine::SceneObject& AddLightModel(Engine::SceneObject& parent, const Engine::Model& model);

/// The same, turning slowly.
Engine::SceneObject& AddSpinningModel(Engine::SceneObject& parent, const Engine::Model& model);

/// A row that fits its children and faces the camera, `height` above `parent`, at 100 UI units to the world's one.
Ui::Builder AddWorldLabel(Engine::SceneObject& parent, std::string name, float height);

/// Plays a clip a little higher each time, as long as the plays follow closely.
Torvelin::AudioPlayer& AddRisingSound(Engine::SceneObject& object, Engine::AudioClip* clip);

} // namespace Content
