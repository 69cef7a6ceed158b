/*
 * Merges the triangles of many mesh renderers into chunks, one for each combination of ground
 * cell, material, layer and shadow casting. Chunks() does this lazily: a stale scenery runs Merge,
 * which passes each slot of each fitting renderer to a ChunkBuilder and then moves the finished
 * geometry to the GPU. All sceneries share one version number, raised when one is enabled,
 * disabled or merged.
 */
#include "engine/render/StaticScenery.h"

#include "engine/core/Static.h"

#include <map>

namespace Engine {

namespace {

using Cell = std::pair<int, int>;

Static<std::vector<StaticScenery*>> enabledScenery;
Static<int> version;

/// Sorts triangles into chunks by their patch of ground and by how they are drawn.
class ChunkBuilder {
public:
    ChunkBuilder(std::vector<StaticScenery::Chunk>& chunks, float size) : _chunks(chunks), _size(size) {}

    void Add(MeshRenderer& renderer, int slot)
    {
        const Mesh& mesh = *renderer.GetMesh();
        const Matrix world = renderer.GetTransform().WorldMatrix();
        const Bounds bounds = renderer.WorldBounds();
        // A mesh no wider than a chunk goes undivided to the cell of its centre. With a size of 8,
        // a crate 3 wide centred at x = 7.5 belongs wholly to cell 0, though it reaches x = 9.
        const bool staysWhole = std::max(bounds.Size().X, bounds.Size().Z) <= _size;

        std::map<Cell, std::vector<std::uint32_t>> cornersByCell;
        const auto [first, last] = mesh.SlotRange(slot);
        // Walks the slot's indices three at a time, so its range must hold whole triangles.
        for (auto corner = mesh.Indices.begin() + first; corner != mesh.Indices.begin() + last; corner += 3) {
            const Vector3 sum = mesh.Positions[corner[0]] + mesh.Positions[corner[1]] + mesh.Positions[corner[2]];
            // A larger mesh is split by the world-space centre of each triangle. Rounding down
            // keeps cells equally wide on both sides of zero: x = -1 falls in cell -1, not 0.
            const Vector3 place = (staysWhole ? bounds.Center() : world.TransformPoint(sum / 3.0f)) / _size;
            std::vector<std::uint32_t>& corners = cornersByCell[{FloorToInt(place.X), FloorToInt(place.Z)}];
            corners.insert(corners.end(), corner, corner + 3);
        }
        for (const auto& [cell, corners] : cornersByCell) {
            ChunkFor(cell, renderer, slot).AppendTriangles(mesh, corners, world);
        }
    }

private:
    // The reference is good only until the next chunk is added, as that may move the others. Add
    // uses it at once.
    Mesh& ChunkFor(Cell cell, const Renderer& renderer, int slot)
    {
        const Material* surface = &renderer.SharedMaterial(slot);
        const int layer = renderer.GetObject().Layer;
        std::vector<std::size_t>& candidates = _chunksByCell[cell];
        for (const std::size_t index : candidates) {
            StaticScenery::Chunk& chunk = _chunks[index];
            if (chunk.Surface == surface && chunk.Layer == layer && chunk.CastsShadows == renderer.CastsShadows) {
                return chunk.Geometry;
            }
        }
        candidates.push_back(_chunks.size());
        _chunks.push_back({{}, surface, layer, renderer.CastsShadows});
        return _chunks.back().Geometry;
    }

    std::vector<StaticScenery::Chunk>& _chunks;
    float _size;
    // Indices rather than pointers, since _chunks may reallocate while it grows.
    std::map<Cell, std::vector<std::size_t>> _chunksByCell;
};

// One slot that is not opaque keeps the whole renderer out, so a mesh is not drawn half merged and
// half by itself.
bool CanMerge(MeshRenderer& renderer)
{
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        if (renderer.SharedMaterial(slot).Blend != BlendMode::Opaque) {
            return false;
        }
    }
    return renderer.IsActiveAndEnabled() && renderer.GetMesh();
}

} // namespace

const std::vector<StaticScenery*>& StaticScenery::AllEnabled() { return *enabledScenery; }

const std::vector<StaticScenery::Chunk>& StaticScenery::Chunks()
{
    // The flag is cleared as it is read, so later calls return the same chunks until something
    // sets it again.
    if (std::exchange(_isStale, false)) {
        Merge();
    }
    return _chunks;
}

int StaticScenery::Version() { return *version; }

void StaticScenery::Enabled()
{
    enabledScenery->push_back(this);
    ++*version;
}

void StaticScenery::Disabled()
{
    std::erase(*enabledScenery, this);
    ++*version;
}

void StaticScenery::Merge()
{
    ++*version;
    _chunks.clear();
    ChunkBuilder builder(_chunks, ChunkSize);
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        // A renderer below a nested scenery is left to that one; otherwise it would be merged
        // twice.
        if (!CanMerge(*renderer) || renderer->GetComponentInParent<StaticScenery>() != this) {
            continue;
        }
        renderer->_mergedInto = this;
        for (int slot = 0; slot < renderer->GetMesh()->SlotCount(); ++slot) {
            builder.Add(*renderer, slot);
        }
    }
    // Runs after the last renderer, because any chunk may still receive triangles until then.
    for (Chunk& chunk : _chunks) {
        chunk.Geometry.KeepOnlyOnGpu();
    }
}

} // namespace Engine
