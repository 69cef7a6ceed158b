/*
 * Turns a model's layout into scene objects whose renderers fetch their meshes on demand. AddTo
 * creates the objects first and the renderers second, and each renderer's source leads back to
 * MeshOfNode, which caches by node and viewing so that instances share meshes. Layout, node meshes
 * and the merged mesh are each built at first use and kept in mutable members.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelIcon.h"
#include "engine/render/model/ModelMesh.h"

namespace Engine {

Model::Model(std::shared_ptr<const ModelSource> source)
    : _source(std::move(source)), _icon(std::make_shared<ModelIcon>(*this))
{
}

SceneObject& Model::Instantiate(SceneObject& parent, Viewing viewing) const
{
    SceneObject& object = parent.AddChild(AssetName);
    AddTo(object, viewing);
    return object;
}

void Model::AddTo(SceneObject& object, Viewing viewing) const
{
    const std::vector<ModelNode>& nodes = Layout().Nodes;
    // Runs parallel to `nodes`, with the given object as node 0. A parent must come before its
    // children in the layout, or its entry would not exist yet.
    std::vector<SceneObject*> objects{&object};
    for (const ModelNode& node : nodes | std::views::drop(1)) {
        const ModelNode& parent = nodes[node.Parent];
        // Nodes are placed in the model's space, but children need places relative to their
        // parent: under an unturned parent at height 1, a node at height 3 gets 2.
        const Quaternion toParent = parent.Rotation.Inverse();
        SceneObject& child = objects[node.Parent]->AddChild(node.Name, toParent * (node.Position - parent.Position));
        child.GetTransform().SetLocalRotation(toParent * node.Rotation);
        child.SetActive(!node.IsHidden);
        objects.push_back(&child);
    }

    // A separate pass, since a bone may be a node that comes later than the one it moves.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].Shapes.empty()) {
            continue;
        }
        MeshHolder* renderer = nullptr;
        if (nodes[i].IsSkinned()) {
            auto& skinned = objects[i]->Add<SkinnedMeshRenderer>();
            for (const std::size_t bone : nodes[i].Bones) {
                skinned.Bones.emplace_back(objects[bone]->GetTransform());
            }
            renderer = &skinned;
        } else {
            renderer = &objects[i]->Add<MeshRenderer>();
        }
        renderer->CastsShadows = _source->CastsShadows;
        renderer->SetMaterials(nodes[i].Materials);
        // Captures the model itself, which must therefore outlive any renderer that has not
        // fetched its mesh.
        renderer->SetMeshSource([this, i, viewing] { return MeshOfNode(i, viewing); });
    }
}

const std::shared_ptr<Mesh>& Model::MergedMesh() const
{
    if (!_merged) {
        _merged = std::make_shared<Mesh>();
        _merged->Name = AssetName;
        for (std::size_t i = 0; i < Layout().Nodes.size(); ++i) {
            if (Layout().IsShown(i)) {
                _merged->Append(*MeshOfNode(i, Viewing::Afar), Layout().Nodes[i].RestMatrix());
            }
        }
    }
    return _merged;
}

Bounds Model::GetBounds() const { return MergedMesh()->GetBounds(); }

const ModelLayout& Model::Layout() const
{
    if (!_layout) {
        _layout = std::make_shared<ModelLayout>(*_source);
    }
    return *_layout;
}

std::shared_ptr<Mesh> Model::MeshOfNode(std::size_t node, Viewing viewing) const
{
    // The size is the same at every call, so only the first one allocates. Node 3 has entry 6 from
    // afar and 7 close up.
    _meshes.resize(Layout().Nodes.size() * 2);
    std::shared_ptr<Mesh>& mesh = _meshes[node * 2 + (viewing == Viewing::CloseUp ? 1 : 0)];
    if (!mesh) {
        mesh = std::make_shared<Mesh>(BuildNodeMesh(Layout(), node, viewing));
    }
    return mesh;
}

} // namespace Engine
