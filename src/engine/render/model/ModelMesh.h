#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/model/ModelLayout.h"

namespace Engine {

/// The triangles of one node, in that node's space. `fineness` multiplies the sides of round shapes whose file leaves
/// them open.
Mesh BuildNodeMesh(const ModelLayout& layout, std::size_t node, float fineness = 1.0f);

} // namespace Engine
