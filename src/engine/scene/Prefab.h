#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneObject;
class Transform;

/// An object template: a function that fills in a fresh object. Nothing in that object wakes until the function has
/// returned. Cheap to copy, and copies are the same template; the default one is empty, and using it throws a
/// MissingObjectError.
class Prefab {
public:
    using Builder = std::function<void(SceneObject&)>;

    Prefab() = default;
    Prefab(std::string name, Builder build);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Prefab&) const = default;
    const std::string& Name() const;

    /// At the template's own local position and rotation.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// At a world position and rotation.
    SceneObject& Instantiate(Vector3 position, const Quaternion& rotation, Transform* parent = nullptr) const;
    /// A copy that never wakes and that no search of the world finds: for reading the template's authored fields.
    SceneObject& Sample() const;
    /// Destroys the samples of templates that nothing but the sample holds any more. Each scene change does.
    static void ReleaseUnusedSamples();

private:
    struct Data;

    Data& GetData() const;
    SceneObject& BuildUnder(Transform* parent) const;

    std::shared_ptr<Data> _data;
};

/// Builds one object as a template would, and wakes it afterwards.
SceneObject& Build(std::string name, const Prefab::Builder& build, Transform* parent = nullptr);

} // namespace Engine
