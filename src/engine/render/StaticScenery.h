#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws the opaque mesh renderers below its object as a few merged chunks, each culled by itself. They are merged
/// when first drawn and again after one is hidden or given another material; they must not move.
class StaticScenery final : public Component {
public:
    float ChunkSize = 8.0f; ///< The side of a chunk on the ground.

    /// Merges whatever scenery has changed. Drawing does this first.
    static void MergeAll();

private:
    friend class MeshRenderer;

    void Enabled() override;
    void Disabled() override;

    void Merge();

    std::vector<Ref<SceneObject>> _chunks;
    bool _isStale = true;
};

} // namespace Engine
