/*
 * Turns the placed shapes of one layout node into a single mesh, grouped by material slot, with
 * bone indices, blend shapes and bind poses. For each shape BuildNodeMesh picks a number of sides
 * and calls AddShape, which builds the shape at rest and once more for each blend target, and
 * stores the differences as offsets. BuildShape works in the model's space, and AddShape brings
 * the result into the node's. Offsets pair vertices by index, so rest and target have to be
 * generated with the same sides and look.
 */
#include "engine/render/model/ModelMesh.h"

#include "engine/core/Random.h"
#include "engine/render/model/Shapes.h"

namespace Engine {

namespace {

constexpr int FEWEST_SIDES = 6;
constexpr int MOST_SIDES = 18;
constexpr int PYRAMID_SIDES = 4;
constexpr float CLOSE_UP_FACTOR = 2.5f;
/// Sides grow with the root of the radius, which keeps the error of the outline about even.
constexpr float SIDES_AT_UNIT_RADIUS = 22.0f;

float LargestRadius(const PieceShape& shape)
{
    float radius = std::max({shape.Size.X, shape.Size.Y, shape.Size.Z, shape.Radii.X, shape.Radii.Y});
    for (const Vector2 point : shape.Outline) {
        radius = std::max(radius, point.X);
    }
    for (const float width : shape.PathRadii) {
        radius = std::max(radius, width);
    }
    return radius;
}

// A radius of 0.16 at scale 1 gives 22 * 0.4 = 8.8, rounded to the even number 8, and 20 in a
// close-up. A Detail of the entry's own skips both the rounding and the limits of 6 to 18. The
// scale is taken from the X axis alone.
int SidesOf(const PlacedShape& placed, Viewing viewing)
{
    const float scale = (placed.Space * placed.Entry->Pose.ToMatrix()).Column(0).Length();
    const float sides = SIDES_AT_UNIT_RADIUS * std::sqrt(LargestRadius(placed.Entry->Shape) * scale);
    const int even = std::clamp(RoundToInt(sides * 0.5f), FEWEST_SIDES / 2, MOST_SIDES / 2) * 2;
    const int own = placed.Look.Detail > 0 ? placed.Look.Detail : even;
    // Facets, bumps and pyramids are part of the design, and stay as they are.
    const bool isRound = !placed.Look.IsFlat && placed.Look.Rough == 0.0f && own > PYRAMID_SIDES;
    return isRound && viewing == Viewing::CloseUp ? RoundToInt(own * CLOSE_UP_FACTOR) : own;
}

/// The shape in the space its entry's pose starts from.
Mesh Generate(const PieceShape& shape, const PiecePose& pose, int sides)
{
    const auto transformed = [](const Mesh& mesh, const Matrix& matrix) {
        Mesh result;
        result.Append(mesh, matrix);
        return result;
    };
    const Vector3 axis = pose.To - pose.From;
    // Shapes with two ends are generated upright at the axis' length, then turned onto the line
    // between the ends and moved to From. The rest of the pose is left to BuildShape.
    const Matrix betweenEnds = Matrix::Compose(pose.From, Quaternion::FromTo(Vector3::Up(), axis), Vector3::One());
    switch (shape.Kind) {
    case ShapeKind::Box:
        return Shapes::Box(shape.Size, shape.Bevel, shape.Taper);
    case ShapeKind::Sphere:
        return transformed(Shapes::Sphere(shape.Arc, sides), Matrix::Compose({}, {}, shape.Size));
    case ShapeKind::Capsule:
        return transformed(Shapes::Capsule(shape.Radii, axis.Length(), sides), betweenEnds);
    case ShapeKind::Cylinder:
    case ShapeKind::Cone:
        return transformed(Shapes::Cylinder(shape.Radii, axis.Length(), shape.Bevel, sides), betweenEnds);
    case ShapeKind::Torus:
        return Shapes::Torus(shape.Radii.X, shape.Radii.Y, shape.Arc, sides);
    case ShapeKind::Lathe:
        return Shapes::Lathe(shape.Outline, sides);
    case ShapeKind::Extrude:
        return Shapes::Extrusion(shape.Outline, shape.Size.Z, shape.Bevel);
    case ShapeKind::Tube:
        return Shapes::Tube(shape.Path, shape.PathRadii, sides);
    case ShapeKind::None:
        break;
    }
    return {};
}

/// The offset follows from the place, so vertices that coincide stay together.
void Roughen(Mesh& mesh, float amount, std::uint64_t seed)
{
    for (Vector3& point : mesh.Positions) {
        std::uint64_t hash = seed;
        for (const float coordinate : {point.X, point.Y, point.Z}) {
            // Rounding to steps of about a thousandth gives vertices at the same place the same
            // hash, and so the same offset; otherwise seams would tear open. Negative numbers wrap
            // to unsigned, which is well defined.
            hash = hash * 1000003U + static_cast<std::uint32_t>(RoundToInt(coordinate * 997.0f));
        }
        point += RandomGenerator(hash).InsideUnitSphere() * amount;
    }
}

// Gives every corner of every triangle a vertex of its own, so that no normal is shared across an
// edge. Colours and glows are copied along, so they have to be set before.
Mesh Faceted(const Mesh& smooth)
{
    Mesh mesh;
    for (const std::uint32_t index : smooth.Indices) {
        mesh.Indices.push_back(
            mesh.AddVertex(smooth.Positions[index], {}, smooth.Colors[index], {}, smooth.Glows[index]));
    }
    mesh.RecalculateNormals();
    return mesh;
}

/// One shape in `pose`, with its look, in the model's space.
Mesh BuildShape(const PlacedShape& placed, const PiecePose& pose, int sides, std::uint64_t seed)
{
    const ShapeLook& look = placed.Look;
    Mesh shape = Generate(placed.Entry->Shape, pose, sides);
    if (look.Rough > 0.0f) {
        Roughen(shape, look.Rough, seed);
    }
    // The gradient runs along the shape's own Y, before its pose turns it, and is measured after
    // roughening so that it still spans the lowest to the highest vertex.
    const Bounds bounds = shape.GetBounds();
    for (std::size_t i = 0; i < shape.Positions.size(); ++i) {
        const float height = InverseLerp(bounds.Min.Y, bounds.Max.Y, shape.Positions[i].Y);
        shape.Colors[i] = Lerp(look.Base, look.Top.value_or(look.Base), height);
        shape.Glows[i] = look.Glow;
    }
    Mesh mesh;
    mesh.Append(look.IsFlat ? Faceted(shape) : shape, placed.Space * pose.ToMatrix(),
                {look.Shade, look.Shade, look.Shade, 1.0f});
    return mesh;
}

void AddShape(Mesh& mesh, const PlacedShape& placed, const Matrix& modelToNode, int sides, std::uint64_t seed)
{
    const std::size_t first = mesh.Positions.size();
    const Mesh rest = BuildShape(placed, placed.Entry->Pose, sides, seed);
    mesh.Append(rest, modelToNode);
    // Fills in only the vertices just appended; those of earlier shapes keep their bones.
    mesh.BoneIndices.resize(mesh.Positions.size(), static_cast<std::uint8_t>(placed.Bone));

    for (const auto& [name, pose] : placed.Entry->BlendTargets) {
        const Mesh target = BuildShape(placed, pose, sides, seed);
        // The name is sure to be found, because the layout gathered BlendShapes from these same
        // targets and BuildNodeMesh added them all before the first shape.
        std::vector<Vector3>& offsets = std::ranges::find(mesh.BlendShapes, name, &BlendShape::Name)->Offsets;
        // Earlier shapes without this target get zero offsets here, which keeps them still. Shapes
        // that come later are covered by the last resize in BuildNodeMesh.
        offsets.resize(mesh.Positions.size());
        for (std::size_t i = 0; i < std::min(rest.Positions.size(), target.Positions.size()); ++i) {
            // An offset is a direction, so it is transformed without the translation.
            offsets[first + i] = modelToNode.TransformVector(target.Positions[i] - rest.Positions[i]);
        }
    }
}

} // namespace

Mesh BuildNodeMesh(const ModelLayout& layout, std::size_t node, Viewing viewing)
{
    const ModelNode& own = layout.Nodes[node];
    Mesh mesh;
    mesh.Name = own.Name;
    for (const std::string& name : own.BlendShapes) {
        mesh.BlendShapes.push_back({name});
    }
    const Matrix modelToNode = own.RestMatrix().Inverse();
    for (const Material* material : own.Materials) {
        // Only the later slots record a start; the first begins at index 0. Comparing with the
        // front works because the layout lists each material once.
        if (material != own.Materials.front()) {
            mesh.SlotStarts.push_back(static_cast<std::uint32_t>(mesh.Indices.size()));
        }
        for (std::size_t i = 0; i < own.Shapes.size(); ++i) {
            if (own.Shapes[i].Look.Surface == material) {
                // The shape's index serves as the seed, so equal rough shapes in one node get
                // different bumps, the same ones at every build.
                AddShape(mesh, own.Shapes[i], modelToNode, SidesOf(own.Shapes[i], viewing), i);
            }
        }
    }
    for (BlendShape& shape : mesh.BlendShapes) {
        shape.Offsets.resize(mesh.Positions.size());
    }
    // Each matrix takes a point from the node's space to the bone's at rest. A mesh whose one bone
    // is the node itself gets none.
    for (std::size_t i = 0; own.Bones.size() > 1 && i < own.Bones.size(); ++i) {
        mesh.BindPoses.push_back(layout.Nodes[own.Bones[i]].RestMatrix().Inverse() * own.RestMatrix());
    }
    return mesh;
}

} // namespace Engine
