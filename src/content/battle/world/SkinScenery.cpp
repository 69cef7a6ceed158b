/*
 * Splits an arena's look into five pieces, each with a mesh builder, a material and a shadow
 * setting, and hangs one renderer for each under a static object. A renderer gets a function that
 * fetches its mesh, not the mesh itself. Preparation queues the same fetches ahead of time, and
 * both go through one cache that holds the pieces of a single layout and skin.
 */
#include "content/battle/world/SkinScenery.h"

#include "content/battle/world/ArenaSkin.h"
#include "content/battle/world/GroundMesh.h"
#include "content/battle/world/PropMeshes.h"
#include "content/battle/world/TerraceMeshes.h"
#include "engine/assets/Wanted.h"
#include "engine/core/Static.h"
#include "engine/render/Preparation.h"
#include "engine/render/StaticScenery.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Content {

namespace {

/// One mesh of the scenery.
struct Piece {
    const char* Name;
    Mesh (*Build)(const ArenaLayout&, const ArenaSkin&);
    // Points to the wanted asset, so that the material is fetched when scenery is added and not
    // while this table is initialised.
    const Engine::Wanted<Engine::Material>* Material;
    bool CastsShadows;
};

const Wanted<Material> GROUND{"Ground", "materials/standard.json", "the arenas' ground"};
const Wanted<Material> SCENERY{"Scenery", "materials/standard.json", "the arenas' cliffs"};
const Wanted<Material> PROPS{"Props", "materials/standard.json", "the arenas' cover and border scenery"};

const std::array PIECES{
    Piece{"Floor", BuildFloorMesh, &GROUND, false},     Piece{"Scatter", BuildScatterMesh, &GROUND, false},
    Piece{"Terraces", BuildTerraceMesh, &GROUND, true}, Piece{"Cliffs", BuildCliffMesh, &SCENERY, true},
    Piece{"Props", BuildPropMesh, &PROPS, true},
};

/// The pieces built so far of the scenery last asked for. They are too large to keep for every arena.
struct KeptMeshes {
    // Compared by address, so a layout or skin changed in place would still get its old meshes.
    const ArenaLayout* Layout = nullptr;
    const ArenaSkin* Skin = nullptr;
    std::array<std::shared_ptr<Mesh>, PIECES.size()> Meshes;
};

Static<KeptMeshes> kept;

std::shared_ptr<Mesh> MeshOf(const ArenaLayout& layout, const ArenaSkin& skin, std::size_t piece)
{
    // Another layout or skin drops all the kept pieces at once. Meshes still held elsewhere live
    // on through their shared pointers, but going back to the earlier pair builds its pieces
    // again.
    if (kept->Layout != &layout || kept->Skin != &skin) {
        *kept = {&layout, &skin};
    }
    std::shared_ptr<Mesh>& mesh = kept->Meshes[piece];
    if (!mesh) {
        mesh = std::make_shared<Mesh>(PIECES[piece].Build(layout, skin));
    }
    return mesh;
}

} // namespace

void AddSkinScenery(SceneObject& parent, const ArenaLayout& layout, const ArenaSkin& skin)
{
    SceneObject& object = parent.AddChild(skin.AssetName);
    object.Add<StaticScenery>();
    for (std::size_t piece = 0; piece < PIECES.size(); ++piece) {
        auto& renderer = object.AddChild(PIECES[piece].Name).Add<MeshRenderer>();
        // The layout and skin are captured by reference and must outlive the renderer. The index
        // is copied, since the loop variable is gone by the time this runs.
        renderer.SetMeshSource([&layout, &skin, piece] { return MeshOf(layout, skin, piece); });
        renderer.SetMaterial(PIECES[piece].Material->Get());
        renderer.CastsShadows = PIECES[piece].CastsShadows;
    }
}

void PrepareSkinScenery(const ArenaLayout& layout, const ArenaSkin& skin)
{
    for (std::size_t piece = 0; piece < PIECES.size(); ++piece) {
        // One job for each piece, so that the building can be spread out. The returned mesh is
        // ignored because the call has already put it in the cache.
        PrepareForDrawing([&layout, &skin, piece] { MeshOf(layout, skin, piece); });
    }
}

} // namespace Content
