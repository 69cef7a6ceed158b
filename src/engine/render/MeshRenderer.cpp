/*
 * Supplies meshes and their placement to the renderer, building a mesh from its source at the
 * first GetMesh. A change of mesh or blend weight ends in LookChanged, where a rigid renderer
 * leaves its merged scenery and a skinned one drops its cached shape and bone boxes. Skinned
 * bounds and poses both start from Shaped and place bones with BoneMatrix, so they agree.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/StaticScenery.h"

namespace Engine {

namespace {

constexpr float FULL_WEIGHT = 100.0f;

} // namespace

const std::shared_ptr<Mesh>& MeshHolder::GetMesh()
{
    if (_source) {
        // Emptied before the call, so the source runs once even if it returns null.
        _mesh = std::exchange(_source, nullptr)();
    }
    return _mesh;
}

void MeshHolder::SetMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    _source = nullptr;
    LookChanged();
}

void MeshHolder::SetMeshSource(MeshSource source)
{
    // Must come first, because SetMesh also clears the source.
    SetMesh(nullptr);
    _source = std::move(source);
}

Bounds MeshRenderer::WorldBounds()
{
    const Mesh* mesh = GetMesh().get();
    return mesh && !mesh->Positions.empty() ? mesh->GetBounds().Transformed(GetTransform().WorldMatrix()) : Bounds();
}

PosedMesh MeshRenderer::Pose(const RenderView&) { return {GetMesh().get(), GetTransform().WorldMatrix()}; }

bool MeshRenderer::IsMerged() const { return _mergedInto && _mergedInto->IsActiveAndEnabled(); }

void MeshRenderer::LookChanged()
{
    // The scenery that holds the old look is marked stale, and with the link gone IsMerged turns
    // false at once.
    if (_mergedInto) {
        _mergedInto->_isStale = true;
        _mergedInto = nullptr;
    }
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    return index >= 0 && index < std::ssize(_weights) ? _weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    // Unset weights read as 0, so setting 0 beyond the end adds nothing.
    if (index < 0 || weight == GetBlendShapeWeight(index)) {
        return;
    }
    // New places are filled with 0: setting index 3 first makes four weights.
    _weights.resize(std::max<std::size_t>(_weights.size(), index + 1U));
    _weights[index] = weight;
    LookChanged();
}

Bounds SkinnedMeshRenderer::WorldBounds()
{
    Bounds bounds;
    if (!GetMesh()) {
        return bounds;
    }
    const Mesh& mesh = Shaped();
    if (_boneBounds.empty()) {
        // At least one box, so that a mesh without bind poses can collect all its vertices under
        // bone 0.
        _boneBounds.resize(std::max<std::size_t>(mesh.BindPoses.size(), 1));
        for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
            _boneBounds.at(i < mesh.BoneIndices.size() ? mesh.BoneIndices[i] : 0).Include(mesh.Positions[i]);
        }
    }
    // Moving one box per bone avoids a walk over all vertices whenever the bones move; bones
    // without vertices are left out.
    for (std::size_t bone = 0; bone < _boneBounds.size(); ++bone) {
        if (!_boneBounds[bone].IsEmpty()) {
            bounds.Include(_boneBounds[bone].Transformed(BoneMatrix(mesh, bone)));
        }
    }
    return bounds;
}

PosedMesh SkinnedMeshRenderer::Pose(const RenderView&)
{
    const Mesh& mesh = Shaped();
    _boneRows.clear();
    for (std::size_t bone = 0; bone < std::min<std::size_t>(mesh.BindPoses.size(), Mesh::MAX_BONES); ++bone) {
        const auto m = BoneMatrix(mesh, bone).Values;
        for (std::size_t row = 0; row < 3; ++row) {
            // Values runs column by column, so this gathers one row across the four columns. The
            // fourth row is not sent, which makes 12 floats a bone.
            _boneRows.insert(_boneRows.end(), {m[row], m[4 + row], m[8 + row], m[12 + row]});
        }
    }
    return {&mesh, GetTransform().WorldMatrix(), _boneRows};
}

void SkinnedMeshRenderer::LookChanged()
{
    _isShapeStale = true;
    _boneBounds.clear();
}

const Mesh& SkinnedMeshRenderer::Shaped()
{
    const Mesh& rest = Require(GetMesh().get(), "the skinned mesh");
    if (_weights.empty()) {
        return rest;
    }
    // Starts again from the rest mesh, so offsets never pile up over earlier weights. At weight 50
    // an offset of 0.2 moves a vertex by 0.1.
    if (std::exchange(_isShapeStale, false)) {
        if (!_shaped) {
            _shaped = std::make_unique<Mesh>();
        }
        *_shaped = rest;
        for (std::size_t shape = 0; shape < std::min(_weights.size(), rest.BlendShapes.size()); ++shape) {
            const std::vector<Vector3>& offsets = rest.BlendShapes[shape].Offsets;
            for (std::size_t i = 0; i < std::min(offsets.size(), rest.Positions.size()); ++i) {
                _shaped->Positions[i] += offsets[i] * (_weights[shape] / FULL_WEIGHT);
            }
        }
    }
    return *_shaped;
}

Matrix SkinnedMeshRenderer::BoneMatrix(const Mesh& mesh, std::size_t bone) const
{
    const bool isBound = bone < Bones.size() && bone < mesh.BindPoses.size() && Bones[bone];
    // The bind pose takes a vertex into the bone's space, and the bone's matrix takes it on into
    // the world.
    return isBound ? Bones[bone]->WorldMatrix() * mesh.BindPoses[bone] : GetTransform().WorldMatrix();
}

} // namespace Engine
