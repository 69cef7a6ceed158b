#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/model/ModelLayout.h"

namespace Engine {

/// The triangles of one node, in that node's space.
Mesh BuildNodeMesh(const ModelLayout& layout, std::size_t node, Viewing viewing);

} // namespace Engine
