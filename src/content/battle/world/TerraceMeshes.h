#pragma once

namespace Engine {
class Mesh;
}

namespace Content {

class ArenaLayout;
class ArenaSkin;

/// The terraces' sides and rims, which char, so that they still show in the lava.
Engine::Mesh BuildCliffMesh(const ArenaLayout& layout, const ArenaSkin& skin);
/// The terraces' tops and ramps, which melt.
Engine::Mesh BuildTerraceMesh(const ArenaLayout& layout, const ArenaSkin& skin);

} // namespace Content
