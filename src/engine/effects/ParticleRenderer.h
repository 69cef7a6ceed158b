#pragma once

#include "engine/render/BatchRenderer.h"

namespace Engine {

class ParticleSystem;

/// Draws those layers of a particle system that blend in one way, in a single call. The system adds it by itself.
class ParticleRenderer final : public BatchRenderer {
public:
    /// One renderer for each way of blending that the system's effect uses.
    static void AddFor(ParticleSystem& system);

    ParticleRenderer(ParticleSystem& system, BlendMode blend);

    Bounds WorldBounds() override;

private:
    void Fill(Batch& batch) override;

    Ref<ParticleSystem> _system;
    BlendMode _blend;
};

} // namespace Engine
