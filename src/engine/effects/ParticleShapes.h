#pragma once

#include "engine/effects/ParticleEffect.h"

namespace Engine {

class Mesh;

/// A flat white shape in the xy plane, one unit across. Shapes are meshes rather than textures: they leave no clear
/// pixels to shade, and all of them fit into one draw call.
const Mesh& MeshOf(ParticleShape shape);

} // namespace Engine
