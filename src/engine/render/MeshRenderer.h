#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class StaticScenery;

/// What the two kinds of mesh renderer share: a mesh, which may be built only when it is first needed.
class MeshHolder : public Renderer {
public:
    using MeshSource = std::function<std::shared_ptr<Mesh>()>;

    /// Null when it has none.
    const std::shared_ptr<Mesh>& GetMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void SetMeshSource(MeshSource source);

private:
    std::shared_ptr<Mesh> _mesh;
    MeshSource _source;
};

/// Draws a rigid mesh at its object.
class MeshRenderer final : public MeshHolder {
public:
    Bounds WorldBounds() override;
    PosedMesh Pose(const RenderView& view) override;
    bool IsMerged() const override;

private:
    friend class StaticScenery;

    void LookChanged() override;

    Ref<StaticScenery> _mergedInto;
};

/// Draws a mesh that bones move and blend shapes bend, in one call.
class SkinnedMeshRenderer final : public MeshHolder {
public:
    /// One for each of the mesh's bind poses. A bone that is gone counts as this object.
    std::vector<Ref<Transform>> Bones;

    /// 0 is the mesh as built and 100 the full shape; values beyond carry on.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() override;
    PosedMesh Pose(const RenderView& view) override;

private:
    void LookChanged() override;

    const Mesh& Shaped();
    Matrix BoneMatrix(const Mesh& mesh, std::size_t bone) const;

    std::vector<float> _weights;
    std::unique_ptr<Mesh> _shaped;
    bool _isShapeStale = false;
    std::vector<Bounds> _boneBounds; ///< Of each bone's vertices, in the mesh's space.
    std::vector<float> _boneRows;
};

} // namespace Engine
