#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class GpuGeometry;

/// Whether it turns a mesh into its mirror image.
bool IsMirrored(const Matrix& matrix);

/// How far each vertex moves at a weight of 100.
struct BlendShape {
    std::string Name;
    std::vector<Vector3> Offsets;
};

/// Triangles in memory, uploaded when first drawn. Every per-vertex list but Positions may be left empty. A triangle's
/// front is the side from which its corners run clockwise.
class Mesh {
public:
    static constexpr int MAX_BONES = 48;

    std::string Name;
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Color> Colors;
    std::vector<Vector2> Uvs;
    std::vector<float> Glows;              ///< 0 is lit by the sun, 1 shines by itself.
    std::vector<std::uint8_t> BoneIndices; ///< The one bone each vertex moves with.
    std::vector<std::uint32_t> Indices;
    /// Where in Indices the triangles of the second, third... material slot begin.
    std::vector<std::uint32_t> SlotStarts;
    /// For each bone, from the mesh's space to the bone's at rest.
    std::vector<Matrix> BindPoses;
    std::vector<BlendShape> BlendShapes;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    int SlotCount() const { return static_cast<int>(SlotStarts.size()) + 1; }
    /// The first index of a slot, and the one past its last.
    std::pair<std::uint32_t, std::uint32_t> SlotRange(int slot) const;
    const Bounds& GetBounds() const;

    /// Square to the triangle of three vertices, out of its front, and twice as long as its area.
    Vector3 AreaNormal(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;

    /// Returns its index.
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Color color = {}, Vector2 uv = {}, float glow = 0.0f);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }
    /// Adds the triangles of `other`, moved by `matrix` and tinted. Leaves out bones and shapes.
    void Append(const Mesh& other, const Matrix& matrix, Color tint = Color::White());
    /// The same for only some triangles: `corners` holds three of its vertex indices for each.
    void AppendTriangles(const Mesh& other, std::span<const std::uint32_t> corners, const Matrix& matrix);
    void Clear();
    /// Each vertex gets the mean direction of the triangles that share it.
    void RecalculateNormals();
    /// Call after writing to the lists of a mesh that was drawn or measured before.
    void MarkChanged();

    const GpuGeometry& OnGpu() const;
    /// Uploads it and frees its vertices. From then on it can be drawn and measured, but not read or changed.
    void KeepOnlyOnGpu();

private:
    /// What is derived from the lists; a copy of the mesh derives its own.
    struct Derived {
        Derived() = default;
        Derived(const Derived&) noexcept {}
        Derived& operator=(const Derived&);

        Bounds Box;
        std::shared_ptr<GpuGeometry> Geometry;
        bool IsUploaded = false;
    };

    mutable Derived _derived;
};

} // namespace Engine
