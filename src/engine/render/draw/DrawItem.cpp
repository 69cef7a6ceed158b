/*
 * Draws one slot's range of a mesh, placed by its bones if it has some and by its world matrix
 * otherwise.
 */
#include "engine/render/draw/DrawItem.h"

#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuGeometry.h"
#include "engine/render/gpu/GpuProgram.h"

namespace Engine {

int DrawItem::Submit(GpuProgram& program) const
{
    if (Posed.Bones.empty()) {
        program.Set("uWorld", Posed.World);
    } else {
        program.SetVectors("uBones", Posed.Bones);
    }
    const auto [first, last] = Posed.Geometry->SlotRange(Slot);
    Posed.Geometry->OnGpu().Draw(first, last - first);
    // Three indices make a triangle: a range of 36 gives 12.
    return static_cast<int>(last - first) / 3;
}

} // namespace Engine
