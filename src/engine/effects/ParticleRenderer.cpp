/*
 * Draws the living particles of a system, with one renderer for each blend mode its layers use.
 * AddFor puts the renderers on the system's object; when a batch is filled, each skips the layers
 * of other modes and has the system work out the particles of the rest. No particle state is kept
 * here.
 */
#include "engine/effects/ParticleRenderer.h"

#include "engine/core/Static.h"
#include "engine/effects/ParticleShapes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"

namespace Engine {

namespace {

Material FlatMaterial(BlendMode blend)
{
    Material material(Shader::Unlit);
    material.Blend = blend;
    material.IsTwoSided = true;
    return material;
}

struct FlatMaterials {
    Material Transparent = FlatMaterial(BlendMode::Transparent);
    Material Additive = FlatMaterial(BlendMode::Additive);
};

Static<FlatMaterials> flatMaterials;

BlendMode BlendOf(const ParticleLayer& layer)
{
    // A model decides first, so IsAdditive has no effect on a layer that has one.
    if (layer.Model != nullptr) {
        return BlendMode::Opaque;
    }
    return layer.IsAdditive ? BlendMode::Additive : BlendMode::Transparent;
}

Quaternion Orientation(const ParticleLayer& layer, const Particle& particle, const RenderView& view)
{
    if (layer.Model != nullptr) {
        return Quaternion::AngleAxis(particle.Roll, particle.TumbleAxis);
    }
    if (layer.Facing == ParticleFacing::Ground) {
        return Quaternion::Euler(90.0f, particle.Roll, 0.0f);
    }
    if (layer.Facing == ParticleFacing::Motion) {
        // In the view's own axes the depth of the motion can be dropped. The angle turns the
        // shape's y axis along what remains: motion to the right, (1, 0), gives atan2(-1, 0), a
        // roll of -90 degrees.
        const Vector3 seen = view.Rotation.Inverse() * particle.Velocity;
        return view.Rotation * Quaternion::Euler(0.0f, 0.0f, std::atan2(-seen.X, seen.Y) * RAD_TO_DEG);
    }
    return view.Rotation * Quaternion::Euler(0.0f, 0.0f, particle.Roll);
}

} // namespace

void ParticleRenderer::AddFor(ParticleSystem& system)
{
    for (const BlendMode blend : EnumValues<BlendMode>()) {
        // Two additive layers and one with a model make two renderers, not three.
        if (std::ranges::count(system.Effect->Layers, blend, BlendOf) > 0) {
            system.GetObject().Add<ParticleRenderer>(system, blend);
        }
    }
}

ParticleRenderer::ParticleRenderer(ParticleSystem& system, BlendMode blend) : _system(system), _blend(blend)
{
    if (blend != BlendMode::Opaque) {
        SetMaterial(blend == BlendMode::Additive ? flatMaterials->Additive : flatMaterials->Transparent);
    }
}

// The system is held by a Ref and tested first, as it may be gone before its renderer.
Bounds ParticleRenderer::WorldBounds() { return _system ? _system->WorldBounds() : Bounds(); }

void ParticleRenderer::Fill(Batch& batch)
{
    for (const ParticleLayer& layer : _system->Effect->Layers) {
        if (BlendOf(layer) != _blend) {
            continue;
        }
        const Mesh& mesh = layer.Model ? *layer.Model->MergedMesh() : MeshOf(layer.Shape);
        _system->ForEachParticle(layer, [&](const Particle& particle) {
            // Stretch acts on y alone, the axis that Motion facing lays along the path, so a
            // stretched particle becomes a streak.
            const Vector3 scale = Vector3(1.0f, layer.Stretch, 1.0f) * particle.Size;
            const Quaternion rotation = Orientation(layer, particle, batch.View());
            batch.AddMesh(mesh, Matrix::Compose(particle.Position, rotation, scale), particle.Color);
        });
    }
}

} // namespace Engine
