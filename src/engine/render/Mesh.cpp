/*
 * Builds and joins triangle lists in memory, and derives a bounding box and a GPU copy from them
 * on demand. Both are cached in _derived until MarkChanged, so code that writes to the lists
 * directly must call it before the mesh is measured or drawn again. The appending methods share
 * AppendVertices for the vertices and KeepFacing for the winding. Per-vertex lists may be shorter
 * than Positions, and readers go through AtOr to fill the gaps.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gpu/GpuGeometry.h"

#include <ranges>

namespace Engine {

namespace {

// Marks a vertex that has no copy yet in AppendTriangles.
constexpr std::uint32_t UNUSED = ~0U;

/// A vertex as assets/shaders/mesh.glsl takes it.
struct PackedVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    std::array<std::uint8_t, 4> Tint;
    // Glow in the first byte and bone index in the second; the other two stay zero.
    std::array<std::uint8_t, 4> GlowAndBone;
};

// Adding a half rounds to the nearest step: 0.5 gives 127.5, then 128.
std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(Clamp01(unit) * 255.0f + 0.5f); }

template <class T>
T AtOr(const std::vector<T>& list, std::size_t index, T fallback)
{
    return index < list.size() ? list[index] : fallback;
}

/// Adds the vertices of `from` that `indices` lists. Every list grows once: first touching memory is most of the cost.
template <class Indices>
void AppendVertices(Mesh& mesh, const Mesh& from, const Indices& indices, const Matrix& matrix, Color tint)
{
    // Where the new vertices begin. The resizes below also fill up lists that were shorter than
    // Positions, which keeps every entry at its vertex's index.
    std::size_t next = mesh.Positions.size();
    const std::size_t count = next + indices.size();
    mesh.Positions.resize(count);
    mesh.Normals.resize(count, Vector3::Up());
    mesh.Colors.resize(count);
    mesh.Uvs.resize(count);
    mesh.Glows.resize(count);

    // The cofactors keep a normal square to its surface under uneven scale.
    const float side = IsMirrored(matrix) ? -1.0f : 1.0f;
    // With a scale of (2, 1, 1) the columns become 1, 2 and 2 long, so a normal along (1, 1, 0)
    // turns to (1, 2, 0). A mirror reverses cross products, which `side` undoes.
    const Vector3 x = Cross(matrix.Column(1), matrix.Column(2)) * side;
    const Vector3 y = Cross(matrix.Column(2), matrix.Column(0)) * side;
    const Vector3 z = Cross(matrix.Column(0), matrix.Column(1)) * side;
    for (const std::size_t i : indices) {
        const Vector3 own = AtOr(from.Normals, i, Vector3::Up());
        const Vector3 normal = x * own.X + y * own.Y + z * own.Z;
        mesh.Positions[next] = matrix.TransformPoint(from.Positions[i]);
        // The tiny lower limit leaves a zero normal at zero instead of dividing by zero.
        mesh.Normals[next] = normal / std::max(normal.Length(), std::numeric_limits<float>::min());
        mesh.Colors[next] = AtOr(from.Colors, i, Color()) * tint;
        mesh.Uvs[next] = AtOr(from.Uvs, i, Vector2());
        mesh.Glows[next++] = AtOr(from.Glows, i, 0.0f);
    }
}

/// A mirror would turn the triangles inside out.
void KeepFacing(std::span<std::uint32_t> corners, const Matrix& matrix)
{
    const bool isMirrored = IsMirrored(matrix);
    for (std::size_t i = 0; isMirrored && i + 2 < corners.size(); i += 3) {
        // Swapping two corners reverses the winding, so the front stays the front after the
        // mirror.
        std::swap(corners[i + 1], corners[i + 2]);
    }
}

} // namespace

bool IsMirrored(const Matrix& matrix)
{
    // This is the determinant of the upper 3x3 part; a matrix that flattens to zero volume does
    // not count as mirrored.
    return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0.0f;
}

// Geometry is deliberately left alone: the target keeps its own GPU buffers and refills them at
// the next OnGpu. Copying the pointer would make two meshes upload into the same buffers.
Mesh::Derived& Mesh::Derived::operator=(const Derived&)
{
    Box = {};
    IsUploaded = false;
    return *this;
}

std::pair<std::uint32_t, std::uint32_t> Mesh::SlotRange(int slot) const
{
    // With SlotStarts {6} and 12 indices, slot 0 is 0 to 6 and slot 1 is 6 to 12. Slot 2 throws
    // std::out_of_range.
    return {slot == 0 ? 0 : SlotStarts.at(slot - 1),
            AtOr(SlotStarts, slot, static_cast<std::uint32_t>(Indices.size()))};
}

const Bounds& Mesh::GetBounds() const
{
    // An empty box doubles as the sign that it has not been measured.
    if (_derived.Box.IsEmpty()) {
        for (const Vector3& position : Positions) {
            _derived.Box.Include(position);
        }
    }
    return _derived.Box;
}

// Does not call MarkChanged, and leaves BoneIndices as it is.
std::uint32_t Mesh::AddVertex(Vector3 position, Vector3 normal, Color color, Vector2 uv, float glow)
{
    const std::size_t index = Positions.size();
    // Brings lists that lag behind up to this index first, so that the pushes below land on the
    // new vertex.
    Normals.resize(index, Vector3::Up());
    Colors.resize(index);
    Uvs.resize(index);
    Glows.resize(index);
    Positions.push_back(position);
    Normals.push_back(normal);
    Colors.push_back(color);
    Uvs.push_back(uv);
    Glows.push_back(glow);
    return static_cast<std::uint32_t>(index);
}

void Mesh::Append(const Mesh& other, const Matrix& matrix, Color tint)
{
    // Both are taken before anything is added: `base` shifts the other mesh's indices, and
    // `firstIndex` keeps the winding fix away from older triangles.
    const auto base = static_cast<std::uint32_t>(Positions.size());
    const std::size_t firstIndex = Indices.size();
    AppendVertices(*this, other, std::views::iota(std::size_t{0}, other.Positions.size()), matrix, tint);
    for (const std::uint32_t index : other.Indices) {
        Indices.push_back(base + index);
    }
    KeepFacing(std::span(Indices).subspan(firstIndex), matrix);
    MarkChanged();
}

void Mesh::AppendTriangles(const Mesh& other, std::span<const std::uint32_t> corners, const Matrix& matrix)
{
    if (corners.empty()) {
        return;
    }
    const auto [lowest, highest] = std::ranges::minmax(corners);
    // One entry for each index in the span the corners cover. For corners 10, 12, 11, 10, 11, 13
    // appended to a mesh of 5 vertices, the new indices are 5, 6, 7, 5, 7, 8, and only four
    // vertices are copied.
    std::vector<std::uint32_t> copies(highest - lowest + 1, UNUSED);
    std::vector<std::uint32_t> used;
    const std::size_t firstIndex = Indices.size();
    for (const std::uint32_t index : corners) {
        std::uint32_t& copy = copies[index - lowest];
        if (copy == UNUSED) {
            // Positions does not grow until AppendVertices runs, so the vertices already queued in
            // `used` must be counted too.
            copy = static_cast<std::uint32_t>(Positions.size() + used.size());
            used.push_back(index);
        }
        Indices.push_back(copy);
    }
    AppendVertices(*this, other, used, matrix, Color::White());
    KeepFacing(std::span(Indices).subspan(firstIndex), matrix);
    MarkChanged();
}

void Mesh::Clear()
{
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(Positions, Normals, Colors, Uvs, Glows, BoneIndices, Indices, SlotStarts, BindPoses, BlendShapes);
    MarkChanged();
}

Vector3 Mesh::AreaNormal(std::uint32_t a, std::uint32_t b, std::uint32_t c) const
{
    return Cross(Positions.at(b) - Positions.at(a), Positions.at(c) - Positions.at(a));
}

void Mesh::RecalculateNormals()
{
    Normals.assign(Positions.size(), {});
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        // Not normalized here, so larger triangles weigh more in the mean.
        const Vector3 normal = AreaNormal(Indices[i], Indices[i + 1], Indices[i + 2]);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            Normals[Indices[corner]] += normal;
        }
    }
    for (Vector3& normal : Normals) {
        const float length = normal.Length();
        // A vertex in no triangle, or one whose triangles cancel out, gets an upward normal.
        normal = length > 0.0f ? normal / length : Vector3::Up();
    }
    MarkChanged();
}

// Goes through Derived's own assignment, so the GPU buffers survive and only their contents count
// as stale.
void Mesh::MarkChanged() { _derived = Derived(); }

const GpuGeometry& Mesh::OnGpu() const
{
    using enum VertexAttribute::Kind;
    if (!_derived.Geometry) {
        _derived.Geometry.reset(
            new GpuGeometry(sizeof(PackedVertex), {{3, offsetof(PackedVertex, Position)},
                                                   {3, offsetof(PackedVertex, Normal)},
                                                   {2, offsetof(PackedVertex, Uv)},
                                                   {4, offsetof(PackedVertex, Tint), UnitByte},
                                                   {4, offsetof(PackedVertex, GlowAndBone), Byte}}));
    }
    // Packs all vertices anew after any change; there is no partial upload.
    if (!_derived.IsUploaded) {
        std::vector<PackedVertex> vertices(Positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Color color = AtOr(Colors, i, Color());
            vertices[i] = {Positions[i],
                           AtOr(Normals, i, Vector3::Up()),
                           AtOr(Uvs, i, Vector2()),
                           {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)},
                           {ToByte(AtOr(Glows, i, 0.0f)), AtOr<std::uint8_t>(BoneIndices, i, 0)}};
        }
        _derived.Geometry->Upload(std::as_bytes(std::span(vertices)), Indices);
        _derived.IsUploaded = true;
    }
    return *_derived.Geometry;
}

void Mesh::KeepOnlyOnGpu()
{
    // Both must run before the release, since they read the vertices and cache what they derive.
    // Indices and SlotStarts remain, so slots and triangles can still be counted.
    GetBounds();
    OnGpu();
    const auto release = [](auto&... lists) { ((lists.clear(), lists.shrink_to_fit()), ...); };
    release(Positions, Normals, Colors, Uvs, Glows, BoneIndices);
}

} // namespace Engine
