#pragma once

#include "content/ui/Builder.h"

namespace Engine {
class Model;
}

namespace Content {

// What the things that stand and lie about in an arena are built from.

/// Of a resource or a chest.
inline constexpr float OBSTACLE_RADIUS = 0.85f;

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

} // namespace Content
