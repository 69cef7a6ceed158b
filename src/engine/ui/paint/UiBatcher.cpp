/*
 * Collects polygons into batches of equal draw state, to draw them with few calls. Begin picks the
 * batch, AddConvex adds polygons to it, and Flush uploads everything at once and draws batch by
 * batch. A polygon joins an older batch only if no batch after that one overlaps it, so the result
 * looks as if all were drawn in order.
 */
#include "engine/ui/paint/UiBatcher.h"

#include "engine/render/gpu/GpuGeometry.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/GpuTexture.h"

#include <cstddef>

namespace Engine {

namespace {

/// The defines of each UiDrawState::Shader.
constexpr std::array<std::string_view, 5> VARIANTS{"", "SHAPE", "IMAGE", "SHAPE IMAGE", "TEXT"};
// Limits the search in Begin to the latest 24 batches.
constexpr std::size_t MAX_LOOK_BACK = 24;

std::unique_ptr<GpuGeometry> MakeGeometry()
{
    constexpr auto BYTES = VertexAttribute::Kind::UnitByte;
    return std::make_unique<GpuGeometry>(
        sizeof(UiVertex), std::initializer_list<VertexAttribute>{{4, offsetof(UiVertex, Position)},
                                                                 {4, offsetof(UiVertex, Color), BYTES},
                                                                 {2, offsetof(UiVertex, Uv)},
                                                                 {2, offsetof(UiVertex, Point)},
                                                                 {4, offsetof(UiVertex, Shape)},
                                                                 {4, offsetof(UiVertex, BorderColor), BYTES}});
}

void Apply(const UiDrawState& state, DepthMode depth)
{
    UiProgram(state.Kind).Use();
    Gpu::SetState(state.IsOpaque ? BlendMode::Opaque : BlendMode::Transparent, depth);
    if (state.Texture != nullptr) {
        state.Texture->Bind(0, state.Repeats ? GpuTexture::Wrap::Repeat : GpuTexture::Wrap::Clamp);
    }
    if (state.Clip == Rect::Everything()) {
        Gpu::ClearScissor();
        return;
    }
    // Both edges are rounded before the width is taken, so clips that share an edge meet without a
    // gap: 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
    const int left = RoundToInt(state.Clip.Min.X);
    const int bottom = RoundToInt(state.Clip.Min.Y);
    Gpu::SetScissor(left, bottom, RoundToInt(state.Clip.Max.X) - left, RoundToInt(state.Clip.Max.Y) - bottom);
}

} // namespace

GpuProgram& UiProgram(UiDrawState::Shader kind)
{
    return GpuProgram::Get("ui", VARIANTS[static_cast<std::size_t>(kind)]);
}

UiBatcher::UiBatcher() = default;

UiBatcher::~UiBatcher() = default;

void UiBatcher::Begin(const UiDrawState& state, const Rect& bounds)
{
    _current = _batchCount;
    for (std::size_t index = _batchCount; index-- > 0 && index + MAX_LOOK_BACK >= _batchCount;) {
        const Batch& batch = _batches[index];
        // Compared before the overlap, since within one batch a later polygon is drawn after the
        // earlier ones anyway.
        if (batch.State == state) {
            _current = index;
            break;
        }
        if (std::ranges::any_of(batch.Covered, [&](const Rect& rect) { return rect.Overlaps(bounds); })) {
            break;
        }
    }
    if (_current == _batchCount) {
        // The list never shrinks; a batch from before the last flush is emptied and used again,
        // with its memory.
        _batches.resize(std::max(_batches.size(), ++_batchCount));
        _batches[_current].State = state;
        _batches[_current].Covered.clear();
        _batches[_current].Indices.clear();
    }
    _batches[_current].Covered.push_back(bounds);
}

void UiBatcher::AddConvex(std::span<const UiVertex> polygon)
{
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // Indices point into one vertex list that all batches share, so a polygon can join an older
    // batch without any vertex being moved.
    std::vector<std::uint32_t>& indices = _batches[_current].Indices;
    // A fan from the first corner: four corners give 0 1 2 and 0 2 3, fewer than three give no
    // triangle.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

void UiBatcher::Flush(DepthMode depth)
{
    // The count goes back to zero here, while the span still holds the batches to draw.
    const std::span batches(_batches.data(), std::exchange(_batchCount, 0));
    if (batches.empty()) {
        return;
    }
    _indices.clear();
    for (const Batch& batch : batches) {
        _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    if (!_geometry) {
        _geometry = MakeGeometry();
    }
    _geometry->Upload(std::as_bytes(std::span(_vertices)), _indices);
    _vertices.clear();

    std::size_t first = 0;
    for (const Batch& batch : batches) {
        Apply(batch.State, depth);
        _geometry->Draw(first, batch.Indices.size());
        first += batch.Indices.size();
    }
    // Leaves no clip behind for whatever draws next.
    Gpu::ClearScissor();
}

} // namespace Engine
