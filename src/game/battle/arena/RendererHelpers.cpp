/*
 * Helpers that change how whole groups of objects are drawn, and one that warms up shaders after a
 * delay. The changers look up their targets at each call, so objects added since the last call are
 * included. LavaMapGenerator goes further and walks the hierarchy itself, because it also destroys
 * objects and components on the way.
 */
#include "game/battle/arena/RendererHelpers.h"

#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderVariantCollection.h"
#include "game/battle/loot/RewardChest.h"

namespace Game {

using namespace Engine;

void ShaderWarmer::Started()
{
    Invoke(Delay, [this] {
        // The collections are read and checked when the delay ends, not at the start, so the list
        // may still change until then.
        for (ShaderVariantCollection* collection : CollectionsToWarm) {
            Require(collection, "shader collection").WarmUp();
        }
    });
}

void ChildMaterialChanger::ChangeAllMaterials(Material& material)
{
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        renderer->SetMaterial(material);
    }
}

void LayerChanger::ChangeLayer(int layer)
{
    for (const Ref<MeshHolder>& renderer : GetComponentsInChildren<MeshHolder>()) {
        renderer->GetObject().Layer = layer;
    }
}

void LayerChanger::CloseAllRendererShadow()
{
    for (const Ref<MeshHolder>& renderer : GetComponentsInChildren<MeshHolder>()) {
        renderer->CastsShadows = false;
    }
}

void LavaMapGenerator::SetLavaObjects() { TurnChildrenToLava(GetTransform()); }

// Handles what lies below the parent but not the parent itself, so the object that holds the tool
// keeps its own material and colliders.
void LavaMapGenerator::TurnChildrenToLava(const Transform& parent)
{
    // From the last to the first, since a child may be destroyed.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        SceneObject& object = parent.Child(i).GetObject();
        if (object.Layer == ResourceLayer || object.GetComponent<RewardChest>()) {
            // Takes everything below the object with it, hence no recursion. Of children 0, 1 and
            // 2, removing 1 shifts only 2, which is already done.
            object.DestroyImmediately();
            continue;
        }
        TurnChildrenToLava(object.GetTransform());
        for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
            renderer->SetMaterial(Require(LavaMaterial, "LavaMaterial"));
        }
        for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
            collider->DestroyComponentImmediately();
        }
        for (const Ref<NavigationSource>& source : object.GetComponents<NavigationSource>()) {
            source->DestroyComponentImmediately();
        }
    }
}

} // namespace Game
