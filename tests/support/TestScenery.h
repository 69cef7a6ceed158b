#pragma once

#include "engine/physics/Collider.h"

#include <string>
#include <vector>

namespace Testing {

/// An object with one collider, made from `args`.
template <class T, class... Args>
T& AddCollider(std::string name, Engine::Vector3 position, Args... args)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    return object.Add<T>(args...);
}

Engine::BoxCollider& AddBlock(Engine::Vector3 center, Engine::Vector3 size);
/// A square whose top lies at height 0.
Engine::BoxCollider& AddFloor(float side = 40.0f);
/// A slab 4 wide whose top runs from `foot` to `top`.
Engine::BoxCollider& AddRamp(Engine::Vector3 foot, Engine::Vector3 top);

/// Writes down the contacts of its object: "+Name" and "-Name" for triggers, "[Name" and "]Name" for collisions.
class ContactLog final : public Engine::Component {
public:
    std::vector<std::string> Lines;
    Engine::Collision LastCollision;
    Engine::Signal<Engine::Collider&> OnTriggerEntered;

private:
    void TriggerEntered(Engine::Collider& other) override;
    void TriggerExited(Engine::Collider& other) override;
    void CollisionEntered(const Engine::Collision& collision) override;
    void CollisionExited(const Engine::Collision& collision) override;
};

} // namespace Testing
