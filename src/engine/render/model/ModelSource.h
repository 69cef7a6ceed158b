#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AssetNode;
class Material;
class Model;

/// A colour as a file gives it: by value, or by a name that an including model may give another meaning.
struct Paint {
    std::string Name; ///< Empty for a plain value.
    Color Value;      ///< For a name, what it means in its own file.
};

using Palette = std::vector<std::pair<std::string, Paint>>;

/// Where an entry sits in its parent.
struct PiecePose {
    Vector3 At;
    Vector3 Turn;
    Vector3 Scale = Vector3::One();
    /// The ends of a capsule, cylinder or cone.
    Vector3 From{0, -0.5f, 0};
    Vector3 To{0, 0.5f, 0};

    Matrix ToMatrix() const { return Matrix::Compose(At, Quaternion::Euler(Turn), Scale); }
};

enum class ShapeKind { None, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Tube };

/// The measures of one simple shape.
struct PieceShape {
    ShapeKind Kind = ShapeKind::None;
    Vector3 Size;  ///< A box's sides, a sphere's radii; z is an extrusion's depth.
    Vector2 Radii; ///< Bottom and top; for a torus, ring and tube.
    Vector2 Taper{1, 1};
    float Bevel = 0.0f;
    float Arc = 0.0f;             ///< Degrees.
    std::vector<Vector2> Outline; ///< Of a lathe or an extrusion.
    std::vector<Vector3> Path;    ///< Of a tube.
    std::vector<float> PathRadii;
};

/// What an entry says of its surface. The rest it takes from the entries round it.
struct PieceLook {
    std::optional<Paint> Base;
    std::optional<Paint> Top;
    float Shade = 1.0f;
    std::optional<float> Glow;
    std::optional<float> Rough;
    std::optional<bool> IsFlat;
    std::optional<int> Detail;
    Material* Surface = nullptr;
};

/// One entry of a model file.
struct Piece {
    PieceShape Shape;
    PiecePose Pose;
    PieceLook Look;
    std::vector<std::pair<std::string, PiecePose>> BlendTargets;

    std::string MirrorAxes;
    int RingCount = 1;
    int RepeatCount = 1;
    PiecePose RepeatStep;

    std::string NodeName; ///< Empty unless it is a node or a bone.
    bool IsBone = false;
    bool IsHidden = false;
    std::string On;

    const Model* Included = nullptr;
    Palette Recolors;
    std::vector<Piece> Pieces;
};

/// How a model is seen in its icon; degrees.
struct IconView {
    float Yaw = 30.0f;
    float Pitch = 20.0f;
    float Roll = 0.0f;
    float Zoom = 1.0f;
    float Outline = 1.0f;
};

/// A model file as read.
struct ModelSource {
    Piece Root;
    Palette Colors;
    IconView Icon;
    bool CastsShadows = true;
};

/// Named colours, whose values may name earlier ones or those of `known`.
Palette ReadPalette(const AssetNode& node, const Palette& known);
/// The models and materials it names must be defined.
ModelSource ReadModelSource(const AssetNode& root, const Palette& sharedColors);

} // namespace Engine
