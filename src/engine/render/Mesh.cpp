#include "engine/render/Mesh.h"

#include "engine/render/gpu/GpuGeometry.h"

namespace Engine {

namespace {

constexpr std::uint32_t UNUSED = ~0U;

/// A vertex as assets/shaders/mesh.glsl takes it.
struct PackedVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    std::array<std::uint8_t, 4> Tint;
    std::array<std::uint8_t, 4> GlowAndBone;
};

std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(Clamp01(unit) * 255.0f + 0.5f); }

template <class T>
T AtOr(const std::vector<T>& list, std::size_t index, T fallback)
{
    return index < list.size() ? list[index] : fallback;
}

} // namespace

Mesh::Derived& Mesh::Derived::operator=(const Derived&)
{
    Box = {};
    IsUploaded = false;
    return *this;
}

std::pair<std::uint32_t, std::uint32_t> Mesh::SlotRange(int slot) const
{
    return {slot == 0 ? 0 : SlotStarts.at(slot - 1),
            AtOr(SlotStarts, slot, static_cast<std::uint32_t>(Indices.size()))};
}

const Bounds& Mesh::GetBounds() const
{
    if (_derived.Box.IsEmpty()) {
        for (const Vector3& position : Positions) {
            _derived.Box.Include(position);
        }
    }
    return _derived.Box;
}

std::uint32_t Mesh::AddVertex(Vector3 position, Vector3 normal, Color color, Vector2 uv, float glow)
{
    const std::size_t index = Positions.size();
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

void Mesh::Append(const Mesh& other, const Matrix& matrix, Color tint, int slot)
{
    const Vector3 x = matrix.Column(0);
    const Vector3 y = matrix.Column(1);
    const Vector3 z = matrix.Column(2);
    const bool isMirrored = Dot(Cross(x, y), z) < 0.0f;
    const auto copy = [&](std::size_t i) {
        // The cofactors keep a normal square to its surface under uneven scale.
        const Vector3 n = AtOr(other.Normals, i, Vector3::Up());
        const Vector3 normal = Cross(y, z) * n.X + Cross(z, x) * n.Y + Cross(x, y) * n.Z;
        const float length = std::max(normal.Length(), std::numeric_limits<float>::min());
        return AddVertex(matrix.TransformPoint(other.Positions[i]), normal / (isMirrored ? -length : length),
                         AtOr(other.Colors, i, Color()) * tint, AtOr(other.Uvs, i, Vector2()),
                         AtOr(other.Glows, i, 0.0f));
    };

    const std::size_t firstIndex = Indices.size();
    if (slot < 0) {
        const auto base = static_cast<std::uint32_t>(Positions.size());
        for (std::size_t i = 0; i < other.Positions.size(); ++i) {
            copy(i);
        }
        for (const std::uint32_t index : other.Indices) {
            Indices.push_back(base + index);
        }
    } else {
        std::vector<std::uint32_t> copies(other.Positions.size(), UNUSED);
        const auto [first, last] = other.SlotRange(slot);
        for (const std::uint32_t index : std::span(other.Indices).subspan(first, last - first)) {
            if (copies[index] == UNUSED) {
                copies[index] = copy(index);
            }
            Indices.push_back(copies[index]);
        }
    }
    for (std::size_t i = firstIndex; isMirrored && i + 2 < Indices.size(); i += 3) {
        std::swap(Indices[i + 1], Indices[i + 2]);
    }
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
        const Vector3 normal = AreaNormal(Indices[i], Indices[i + 1], Indices[i + 2]);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            Normals[Indices[corner]] += normal;
        }
    }
    for (Vector3& normal : Normals) {
        const float length = normal.Length();
        normal = length > 0.0f ? normal / length : Vector3::Up();
    }
    MarkChanged();
}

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

} // namespace Engine
