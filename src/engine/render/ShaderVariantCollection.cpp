#include "engine/render/ShaderVariantCollection.h"

#include "engine/render/Mesh.h"
#include "engine/render/Preparation.h"
#include "engine/render/draw/EdgeSmoothing.h"
#include "engine/render/draw/ScenePass.h"
#include "engine/render/gpu/GpuTarget.h"

namespace Engine {

namespace {

/// Drivers finish compiling at the first draw, for its exact state, so every variant draws a triangle.
void CompileVariants(const Material& material)
{
    Mesh triangle;
    triangle.Positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    triangle.Indices = {0, 1, 2};
    constexpr std::array<float, 12> REST_BONE{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    const Vector3 edge = Vector3::Right() * LavaRadius();

    // The boxes pick the variants for safe ground, the lava's edge and its midst.
    const std::array places{Vector3(), edge, edge * 2.0f + Vector3::Right() * 2.0f};
    const TargetScope scope;
    const GpuTarget result(1, 1, GpuTarget::Kind::Color);
    // Scenery that gives way is drawn both as it is and where it is in the way of something kept in sight.
    for (const bool isInTheWay : {false, true}) {
        if (isInTheWay && !material.GivesWay) {
            break;
        }
        ScenePass pass({}, {});
        for (const Vector3 place : places) {
            pass.AddUnculled({{&triangle}, 0, &material, Bounds::Around(place, {})}, true);
            if (isInTheWay) {
                pass.AddSight(place + Vector3::Forward(), 1.0f);
            }
        }
        if (material.Shader == Shader::Toon) {
            pass.AddUnculled({{&triangle, {}, REST_BONE}, 0, &material, triangle.GetBounds()}, true);
        }
        // Frames are drawn with one sample a pixel, and pictures of models with several.
        for (const GpuTarget::Kind kind : {GpuTarget::Kind::ColorAndDepth, GpuTarget::Kind::Multisampled}) {
            pass.DrawAlone(GpuTarget(1, 1, kind), result);
        }
    }
}

void CompileEdgeSmoothing()
{
    const TargetScope scope;
    const GpuTarget picture(1, 1, GpuTarget::Kind::Color);
    const GpuTarget result(1, 1, GpuTarget::Kind::Color);
    result.Bind();
    SmoothEdges(picture.Texture());
}

} // namespace

ShaderVariantCollection& ShaderVariantCollection::OfAllMaterials()
{
    constexpr const char* NAME = "AllMaterials";
    if (auto* existing = Assets::Find<ShaderVariantCollection>(NAME)) {
        return *existing;
    }
    auto& collection = Assets::Add<ShaderVariantCollection>(NAME);
    collection.Materials = Assets::All<Material>();
    return collection;
}

void ShaderVariantCollection::WarmUp()
{
    if (std::exchange(_isWarmedUp, true)) {
        return;
    }
    for (const Material* material : Materials) {
        PrepareForDrawing([material] { CompileVariants(*material); });
    }
    PrepareForDrawing(CompileEdgeSmoothing);
    PrepareForDrawing(ShadowMap::ReserveMemory);
}

} // namespace Engine
