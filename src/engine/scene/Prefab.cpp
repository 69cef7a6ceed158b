/*
 * Builds objects from templates and keeps one sample per template. Copies of a Prefab share one
 * Data, and each root built from it holds its template through _origin. Builders run inside
 * World::BuildAsleep, so the new objects wake after the builder is done and its result is placed.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/World.h"

namespace Engine {

struct Prefab::Data {
    std::string Name;
    Builder Build;
    Ref<SceneObject> Sample;
};

Prefab::Prefab(std::string name, Builder build) : _data(std::make_shared<Data>(std::move(name), std::move(build))) {}

const std::string& Prefab::Name() const { return GetData().Name; }

SceneObject& Prefab::Instantiate(Transform* parent) const
{
    SceneObject* object = nullptr;
    World::Get().BuildAsleep([&] { object = &BuildUnder(parent); });
    return *object;
}

SceneObject& Prefab::Instantiate(Vector3 position, const Quaternion& rotation, Transform* parent) const
{
    SceneObject* object = nullptr;
    World::Get().BuildAsleep([&] {
        object = &BuildUnder(parent);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(rotation);
    });
    return *object;
}

SceneObject& Prefab::Sample() const
{
    Data& data = GetData();
    // Built on first use, and again when an earlier sample has been destroyed.
    if (!data.Sample) {
        data.Sample = Instantiate(&World::Get().Shelf());
    }
    return *data.Sample;
}

void Prefab::ReleaseUnusedSamples()
{
    for (Transform* child : World::Get().Shelf().Children()) {
        SceneObject& sample = child->GetObject();
        // Its own origin is the last hold on its template: a template made afresh for each scene would otherwise
        // leave a sample behind each time.
        if (sample._origin._data.use_count() == 1) {
            // Destroy waits for the end of the frame, so the list of children does not change
            // under this loop.
            sample.Destroy();
        }
    }
}

Prefab::Data& Prefab::GetData() const { return Require(_data.get(), "Prefab"); }

SceneObject& Prefab::BuildUnder(Transform* parent) const
{
    // Name() throws for an empty template before anything is created, so _data is set when the
    // builder is called.
    SceneObject& object = SceneObject::Create(Name(), parent);
    object._origin = *this;
    _data->Build(object);
    return object;
}

// The object gets no template, so its Origin() stays empty.
SceneObject& Build(std::string name, const Prefab::Builder& build, Transform* parent)
{
    SceneObject* object = nullptr;
    World::Get().BuildAsleep([&] {
        object = &SceneObject::Create(std::move(name), parent);
        build(*object);
    });
    return *object;
}

} // namespace Engine
