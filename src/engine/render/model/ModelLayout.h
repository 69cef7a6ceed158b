#pragma once

#include "engine/render/model/ModelSource.h"

namespace Engine {

/// A shape's surface, with every inherited value and colour name settled.
struct ShapeLook {
    Color Base;
    std::optional<Color> Top;
    float Shade = 1.0f;
    float Glow = 0.0f;
    float Rough = 0.0f;
    bool IsFlat = false;
    int Detail = 0; ///< 0 leaves it to the shape's size.
    Material* Surface = nullptr;
};

/// One copy of a shape.
struct PlacedShape {
    const Piece* Entry = nullptr;
    Matrix Space; ///< From the space the entry's pose is given in to the model's.
    ShapeLook Look;
    std::size_t Bone = 0; ///< Among the Bones of its node.
};

/// An object of a model's instance: its root, a node or a bone.
struct ModelNode {
    std::string Name;
    std::size_t Parent = 0;
    // At rest, in the model's space.
    Vector3 Position;
    Quaternion Rotation;
    Matrix Space; ///< Like RestMatrix, but with the scale and mirroring that its contents get.
    bool IsHidden = false;

    std::size_t Owner = 0; ///< The node whose mesh takes what is in this one: itself, unless it is a bone.
    std::size_t Bone = 0;  ///< Its place among the owner's Bones.

    // The mesh of a node that is not a bone.
    std::vector<PlacedShape> Shapes;
    std::vector<Material*> Materials; ///< By slot.
    std::vector<std::size_t> Bones;   ///< Nodes; the first is this one.
    std::vector<std::string> BlendShapes;

    Matrix RestMatrix() const { return Matrix::Compose(Position, Rotation, Vector3::One()); }
    bool IsSkinned() const { return Bones.size() > 1 || !BlendShapes.empty(); }
};

/// A model with its includes, mirrors and repeats unrolled, but no triangles yet.
struct ModelLayout {
    std::vector<ModelNode> Nodes; ///< The root first, and each after its parent.

    /// Throws std::runtime_error, saying what was expected, when the model does not hold together.
    explicit ModelLayout(const ModelSource& source);

    /// Whether neither the node nor one round it starts hidden.
    bool IsShown(std::size_t node) const;
};

} // namespace Engine
