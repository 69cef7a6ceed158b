#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class Mesh;

/// A mesh as it stands in one picture.
struct PosedMesh {
    const Mesh* Geometry = nullptr; ///< Null when there is nothing to draw.
    Matrix World;
    /// For a skinned mesh, in place of World: the first three rows of each bone's matrix.
    std::span<const float> Bones;
};

/// Anything a camera draws. It is visible while it is enabled, and has one material for each slot of its mesh.
class Renderer : public Component {
public:
    /// Only opaque, lit materials cast any.
    bool CastsShadows = true;

    /// A slot's material as it is, perhaps shared with other renderers.
    Material& SharedMaterial(int slot = 0) const;
    /// A slot's material, first replaced by a copy of this renderer's own if it is shared. The copy lives as long as
    /// the renderer, and may be put back after a swap.
    Material& GetMaterial(int slot = 0);
    /// GetMaterial of every slot.
    std::vector<Material*> GetMaterials();
    int MaterialCount() const;
    /// Gives every slot this material.
    void SetMaterial(Material& material);
    void SetMaterials(std::vector<Material*> materials);

    /// A box round everything it draws.
    virtual Bounds WorldBounds() = 0;
    /// Called only when a view sees those bounds. The result holds until the next call.
    virtual PosedMesh Pose(const RenderView& view) = 0;
    /// True while a StaticScenery draws it.
    virtual bool IsMerged() const { return false; }

    /// The enabled renderers, in no meaningful order.
    static const std::vector<Renderer*>& AllEnabled();

protected:
    // An override must call these.
    void Enabled() override;
    void Disabled() override;

    /// Whenever it is shown, hidden or given another material.
    virtual void LookChanged() {}

private:
    std::vector<Material*> _materials;
    std::vector<std::unique_ptr<Material>> _copies;
    std::size_t _place = 0; ///< In AllEnabled.
};

} // namespace Engine
