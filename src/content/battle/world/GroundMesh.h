#pragma once

namespace Engine {
class Mesh;
}

namespace Content {

class ArenaLayout;
class ArenaSkin;

/// The floor, out to farther than a camera over the arena sees, with its patches and trails cut into it.
Engine::Mesh BuildFloorMesh(const ArenaLayout& layout, const ArenaSkin& skin);

} // namespace Content
