#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Bounds.h"

namespace Engine {

class Mesh;
class SceneObject;
class StillSprite;
struct ModelLayout;
struct ModelSource;

/// How near a model will be seen. A close-up has rounder shapes, for about five times the triangles.
enum class Viewing { Afar, CloseUp };

/// A thing composed of simple shapes in a file under assets/models; see docs/models.md. Its meshes are built when first
/// drawn, and shared by all its instances.
class Model final : public Asset {
public:
    explicit Model(std::shared_ptr<const ModelSource> source);

    /// A new child of `parent`, named as the model, with the model in it.
    SceneObject& Instantiate(SceneObject& parent, Viewing viewing = Viewing::Afar) const;
    /// Puts the model's renderer on `object` itself, and its nodes and bones below it.
    void AddTo(SceneObject& object, Viewing viewing = Viewing::Afar) const;

    /// All that is not hidden as one rigid mesh at rest, for a collider or a particle.
    const std::shared_ptr<Mesh>& MergedMesh() const;
    Bounds GetBounds() const;
    /// The model from the view its file chooses, with a dark outline.
    StillSprite& Icon() const { return *_icon; }

    const ModelSource& Source() const { return *_source; }
    const ModelLayout& Layout() const;

private:
    std::shared_ptr<Mesh> MeshOfNode(std::size_t node, Viewing viewing) const;

    std::shared_ptr<const ModelSource> _source;
    std::shared_ptr<StillSprite> _icon;
    mutable std::shared_ptr<const ModelLayout> _layout;
    mutable std::vector<std::shared_ptr<Mesh>> _meshes; ///< Two a node: from afar, and close up.
    mutable std::shared_ptr<Mesh> _merged;
};

} // namespace Engine
