#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

class ArenaLayout;

/// A layout in the look of map `mapNo` (from 1): its light, ground, scenery, colliders, jump pads and navigation graph.
/// Returns the map's root.
Engine::SceneObject& AddWorld(const ArenaLayout& layout, int mapNo);
/// The layout's resources, chests and pick-ups, under the map's root.
void AddLoot(Engine::SceneObject& world, const ArenaLayout& layout);

} // namespace Content
