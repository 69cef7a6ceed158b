#pragma once

namespace Engine {
class Mesh;
}

// A skin's props, placed on a layout and joined into one mesh. The same two always give the same result.
namespace Content {

class ArenaLayout;
class ArenaSkin;

/// Paving, tufts, flowers and pebbles: too low to cast shadows, and they melt with the ground.
Engine::Mesh BuildScatterMesh(const ArenaLayout& layout, const ArenaSkin& skin);
/// The cover, and the scenery round the edge.
Engine::Mesh BuildPropMesh(const ArenaLayout& layout, const ArenaSkin& skin);

} // namespace Content
