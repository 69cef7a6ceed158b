#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
struct Collision;

/// One piece of a scene object's behaviour. Subclasses override the hooks they need; the constructor runs before the
/// component has an object, so it only sets defaults.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    std::string Describe() const override;

    /// The component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from the Enabled hook to the Disabled hook.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentImmediately();

    template <class T>
    Ref<T> GetComponent() const
    {
        return _object->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return _object->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return _object->GetComponentsInChildren<T>(inactive);
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return _object->GetComponentInParent<T>();
    }

    /// Runs `routine` up to its first wait. It ends when the component is disabled, and never starts on an inactive
    /// object.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls after `delay` seconds of game time, also when the component is disabled by then.
    TaskHandle Invoke(float delay, std::function<void()> call);
    TaskHandle InvokeRepeating(float delay, float interval, std::function<void()> call);
    void CancelInvokes();

    /// Hooks run by rising order, then by creation. Engine components that others lean on are below 0.
    virtual int Order() const { return 0; }

    /// This object or one above it got another parent, or this one another place among its siblings.
    virtual void Reparented() {}

    // Contacts, sent by the physics to every component of the collider's object and of its body's object.
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void CollisionEntered(const Collision& /*collision*/) {}
    virtual void CollisionExited(const Collision& /*collision*/) {}

protected:
    /// Once, when the object is first active, even if this component is switched off. Of the components that wake
    /// together, all are created before any is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the component's first per-frame hook.
    virtual void Started() {}
    virtual void Disabled() {}
    /// Only after Created. Every Ref to what is being destroyed with it still holds.
    virtual void Destroyed() {}

    // The application's life cycle, sent to the created components of active objects.
    virtual void FocusChanged(bool /*hasFocus*/) {}
    virtual void PauseChanged(bool /*isPaused*/) {}
    virtual void Quitting() {}

    // The object pool, sent to every component of the pooled object and its children.
    /// After it was placed and activated, the first time too.
    virtual void Spawned() {}
    /// Before it is deactivated.
    virtual void Despawned() {}

private:
    friend class FrameHookList;
    friend class Pool;
    friend class World;

    // The per-frame hooks. These defaults take the component off that hook's list, so an override must not call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    SceneObject* _object = nullptr;
    std::uint64_t _serial = 0;
    int _order = 0;
    std::uint8_t _unusedHooks = 0;
    std::uint8_t _listedHooks = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasRoutines = false;
};

} // namespace Engine
