#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

class ArenaLayout;
class ArenaSkin;

/// All of an arena that never moves, as a child of `parent`. Its meshes are built only if it is ever drawn.
void AddSkinScenery(Engine::SceneObject& parent, const ArenaLayout& layout, const ArenaSkin& skin);
/// Builds those meshes over the next frames, so that the arena's first picture need not.
void PrepareSkinScenery(const ArenaLayout& layout, const ArenaSkin& skin);

} // namespace Content
