/*
 * Takes a still picture of a model at rest and, if the view asks for it, puts a dark outline round
 * it. Photograph builds a mesh for each shown node that has shapes, makes a DrawItem of each
 * material slot, lets Frame fit an orthographic camera round them, draws them and reads the pixels
 * back. Outlined then adds the outline on the CPU, so Frame has to leave room for it beforehand;
 * both widths come from OUTLINE_WIDTH and the view's Outline.
 */
#include "engine/render/model/ModelIcon.h"

#include "engine/render/Model.h"
#include "engine/render/draw/ScenePass.h"
#include "engine/render/gpu/GpuTarget.h"
#include "engine/render/model/ModelMesh.h"

namespace Engine {

namespace {

constexpr Color OUTLINE_COLOR{0.11f, 0.08f, 0.22f};
// Shares of the picture's shorter side.
constexpr float OUTLINE_WIDTH = 0.026f;
constexpr float MARGIN = 0.015f;
/// The camera's distance, in lengths of the model.
constexpr float STAND_OFF = 4.0f;

/// A lamp over the viewer's left shoulder, and milder shade than outdoors.
SceneLighting StudioLighting(const Quaternion& camera)
{
    SceneLighting lighting;
    // Given in the camera's space and turned along with it, so the light falls on the picture from
    // the same side whatever the icon's angles are.
    lighting.SunDirection = camera * Vector3(0.5f, -0.62f, 0.6f);
    lighting.SunColor = {1.08f, 1.06f, 1.02f};
    lighting.ShadeColor = {0.68f, 0.68f, 0.85f};
    lighting.ShadowDistance = INFINITE;
    lighting.FogStart = 1e6f;
    return lighting;
}

RenderView Frame(std::span<const DrawItem> items, const IconView& icon, float aspect)
{
    const Quaternion rotation = Quaternion::Euler(icon.Pitch, 180.0f + icon.Yaw, icon.Roll);
    Bounds seen;
    // Measured in the camera's space, where X and Y run along the picture, so the fit follows what
    // is seen from this angle.
    for (const DrawItem& item : items) {
        for (const Vector3 point : item.Posed.Geometry->Positions) {
            seen.Include(rotation.Inverse() * item.Posed.World.TransformPoint(point));
        }
    }
    // The share of the picture left to the model once both sides have given up margin and outline.
    // With Zoom 1 and Outline 1 it is 1 - 2 * (0.015 + 0.026) = 0.918, so the view becomes about 9
    // percent larger than the model.
    const float filled = icon.Zoom * (1.0f - 2.0f * (MARGIN + OUTLINE_WIDTH * icon.Outline));
    const float half = std::max(seen.Size().Y, seen.Size().X / aspect) * 0.5f / filled;
    const float length = seen.Size().Length();
    // No point is farther from the centre of the bounds than half their diagonal, so depths of 3
    // to 5 lengths, seen from 4 lengths away, hold the whole model.
    return RenderView::From(rotation * (seen.Center() - Vector3::Forward() * (length * STAND_OFF)), rotation,
                            Matrix::Orthographic(-half * aspect, half * aspect, -half, half,
                                                 length * (STAND_OFF - 1.0f), length * (STAND_OFF + 1.0f)));
}

/// Lays the picture over its own silhouette, grown by `width` pixels.
Image Outlined(const Image& picture, float width)
{
    const auto alphaAt = [&](int x, int y) {
        const bool isInside = x >= 0 && y >= 0 && x < picture.Width && y < picture.Height;
        return isInside ? picture.Pixels[std::size_t{4} * (y * picture.Width + x) + 3] : 0;
    };
    std::vector<float> cover(picture.Pixels.size() / 4);
    const int reach = CeilToInt(width) + 1;
    for (int i = 0; i < std::ssize(cover); ++i) {
        const int x = i % picture.Width;
        const int y = i / picture.Width;
        // Spreading from the rim alone is enough, as the picture itself is painted over the inside
        // later. Places outside the picture count as clear, so a shape cut off by the border has a
        // rim there too.
        const bool isEdge = alphaAt(x, y) > 0 &&
                            std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) == 0;
        for (int row = std::max(y - reach, 0); isEdge && row <= std::min(y + reach, picture.Height - 1); ++row) {
            for (int column = std::max(x - reach, 0); column <= std::min(x + reach, picture.Width - 1); ++column) {
                const float distance = Vector2{static_cast<float>(column - x), static_cast<float>(row - y)}.Length();
                float& value = cover[row * picture.Width + column];
                // Fades over the last pixel, and a faint rim pixel reaches less far. With a width
                // of 3.3 and an opaque rim, a pixel 4 away gets 3.3 + 1 - 4 = 0.3, and one 5 away
                // gets nothing.
                value = std::max(value, Clamp01(width + alphaAt(x, y) / 255.0f - distance));
            }
        }
    }
    Image result(picture.Width, picture.Height);
    auto byte = result.Pixels.begin();
    for (const float value : cover) {
        // The colour is multiplied by the cover as well, which makes the pixels premultiplied.
        for (const float channel : {OUTLINE_COLOR.R, OUTLINE_COLOR.G, OUTLINE_COLOR.B, 1.0f}) {
            *byte++ = static_cast<std::uint8_t>(channel * value * 255.0f);
        }
    }
    result.Paint(picture, 0, 0);
    return result;
}

} // namespace

Image Photograph(const Model& model, const IconView& view, int width, int height, Viewing viewing)
{
    const ModelLayout& layout = model.Layout();
    // Sized once and not grown later, because the draw items keep pointers to its elements.
    std::vector<Mesh> meshes(layout.Nodes.size());
    // Copies that the lava leaves alone.
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<DrawItem> items;
    for (std::size_t i = 0; i < layout.Nodes.size(); ++i) {
        const ModelNode& node = layout.Nodes[i];
        if (node.Shapes.empty() || !layout.IsShown(i)) {
            continue;
        }
        meshes[i] = BuildNodeMesh(layout, i, viewing);
        for (int slot = 0; slot < meshes[i].SlotCount(); ++slot) {
            Material& material = *materials.emplace_back(std::make_unique<Material>(*node.Materials[slot]));
            if (material.Shader == Shader::Scenery || material.Shader == Shader::Ground) {
                material.Shader = Shader::Toon;
            }
            items.push_back({{&meshes[i], node.RestMatrix()},
                             slot,
                             &material,
                             meshes[i].GetBounds().Transformed(node.RestMatrix())});
        }
    }
    // Without items there would be no bounds to fit the camera to, so the picture stays blank.
    if (items.empty()) {
        return {width, height};
    }

    const TargetScope scope;
    const RenderView camera = Frame(items, view, static_cast<float>(width) / static_cast<float>(height));
    ScenePass pass(camera, StudioLighting(camera.Rotation));
    for (const DrawItem& item : items) {
        pass.AddUnculled(item, model.Source().CastsShadows);
    }
    const GpuTarget result(width, height, GpuTarget::Kind::Color);
    pass.DrawAlone(GpuTarget(width, height, GpuTarget::Kind::Multisampled), result);
    const float outline = OUTLINE_WIDTH * view.Outline * static_cast<float>(std::min(width, height));
    return outline > 0.0f ? Outlined(result.Read(), outline) : result.Read();
}

Image ModelIcon::Rasterize(int width, int height) const
{
    return Photograph(_model, _model.Source().Icon, width, height, Viewing::CloseUp);
}

} // namespace Engine
