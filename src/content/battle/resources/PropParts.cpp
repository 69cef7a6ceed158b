/*
 * Builds the shared parts of arena props: solid obstacles, trigger pick-ups, models in their cheap
 * or spinning forms, and labels in the world. Each function adds to an object that the caller
 * passes in and returns the child or the builder that the caller goes on to fill.
 */
#include "content/battle/resources/PropParts.h"

#include "engine/assets/Wanted.h"
#include "engine/effects/Spin.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/ui/ScreenSpace.h"

namespace Content {

using namespace Engine;

namespace {

const Wanted<Material> SCENERY{"Scenery", "materials/standard.json", "the resources"};

/// Where the capsule's straight side ends: above the height that shots are aimed at.
constexpr float OBSTACLE_SHOULDER = 1.7f;

constexpr float PICK_UP_RADIUS = 0.6f;
constexpr Vector3 PICK_UP_CENTER{0.0f, 0.7f, 0.0f};
constexpr float SPIN_SPEED = 110.0f;

constexpr float LABEL_SCALE = 0.01f;
constexpr float LABEL_SPACING = 4.0f;

} // namespace

// The capsule is 1.7 + 2 * 0.85 = 3.4 tall and centred at 0.85, so it reaches from -0.85 to 2.55,
// and its side is straight from 0 to 1.7.
SceneObject& MakeObstacle(SceneObject& root, int layer)
{
    root.Layer = layer;
    // The round foot is sunk in the ground, so that nobody climbs it or slips under it.
    root.Add<CapsuleCollider>(OBSTACLE_RADIUS, OBSTACLE_SHOULDER + 2.0f * OBSTACLE_RADIUS,
                              Vector3::Up() * (OBSTACLE_SHOULDER / 2.0f));
    SceneObject& cutter = root.AddChild("Cutter");
    auto& cut = cutter.Add<NavigationCutter>();
    cut.Radius = OBSTACLE_RADIUS;
    cut.Center = Vector3::Up() * (OBSTACLE_SHOULDER / 2.0f);
    return cutter;
}

SceneObject& AddWholeModel(SceneObject& parent, const Model& model)
{
    SceneObject& whole = parent.AddChild("Whole");
    auto& renderer = whole.Add<MeshRenderer>();
    // The lambda holds the model by reference, so the model must outlive the renderer.
    renderer.SetMeshSource([&model] { return model.MergedMesh(); });
    renderer.SetMaterial(SCENERY.Get());
    return whole;
}

SceneObject& MakePickUp(SceneObject& root, int layer)
{
    root.Layer = layer;
    root.Add<SphereCollider>(PICK_UP_RADIUS, PICK_UP_CENTER).SetTrigger(true);
    // The looks hang at the trigger's own centre, 0.7 up, so that a spinning model turns about the
    // middle of the sphere.
    return root.AddChild("Looks", PICK_UP_CENTER);
}

SceneObject& AddLightModel(SceneObject& parent, const Model& model)
{
    SceneObject& instance = model.Instantiate(parent);
    // Parts that are switched off at this moment are included, or they would cast shadows once
    // they are shown.
    for (const Ref<Renderer>& renderer : instance.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->CastsShadows = false;
    }
    return instance;
}

SceneObject& AddSpinningModel(SceneObject& parent, const Model& model)
{
    SceneObject& instance = AddLightModel(parent, model);
    instance.Add<Spin>().DegreesPerSecond = SPIN_SPEED;
    return instance;
}

Ui::Builder AddWorldLabel(SceneObject& parent, std::string name, float height)
{
    // The holder's name is put together before `name` is moved from below. The height is set here,
    // outside the scale, and so counts in the parent's units.
    SceneObject& holder = parent.AddChild(name + " Holder", Vector3::Up() * height);
    holder.GetTransform().SetLocalScale(LABEL_SCALE);
    SceneObject& label = holder.AddChild(std::move(name));
    label.Add<WorldSpace>();
    return Ui::Builder(label).Size(Ui::FIT, Ui::FIT).AsRow(LABEL_SPACING);
}

} // namespace Content
