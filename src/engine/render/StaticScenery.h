#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws the opaque mesh renderers below its object as a few merged chunks, each culled by itself. They are merged
/// when first drawn and again after one is hidden or given another material; they must not move. Merging
/// takes a few frames' time, so keep what changes during play out of it.
class StaticScenery final : public Component {
public:
    /// The triangles of one patch of ground that are drawn alike, in world space.
    struct Chunk {
        Mesh Geometry;
        const Material* Surface = nullptr;
        int Layer = 0;
        bool CastsShadows = false;
    };

    float ChunkSize = 8.0f; ///< The side of a chunk on the ground.

    static const std::vector<StaticScenery*>& AllEnabled();
    /// Changes whenever any enabled scenery has.
    static int Version();

    /// For drawing only: it merges first if anything has changed, and the vertices are then on the GPU alone.
    const std::vector<Chunk>& Chunks();

private:
    friend class MeshRenderer;

    void Enabled() override;
    void Disabled() override;

    void Merge();

    std::vector<Chunk> _chunks;
    bool _isStale = true;
};

} // namespace Engine
