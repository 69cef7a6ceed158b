#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameHookList.h"

#include <span>

namespace Engine {

/// Owns every scene object and component, and runs their hooks. Private to this folder.
class World {
public:
    static World& Get() { return *_instance; }

    World();
    ~World();

    const std::vector<Transform*>& Roots() const { return _roots; }
    /// An inactive parent outside the scene, for what must never wake or be found.
    Transform& Shelf() const { return _shelf->GetTransform(); }

    SceneObject& CreateObject(std::string name, Transform* parent);
    void AddComponent(SceneObject& object, Component* component);
    /// Runs `build`; the objects it creates sleep until the outermost such call ends, and then wake together.
    void BuildAsleep(const std::function<void()>& build);
    void Reparent(Transform& transform, Transform* parent);
    std::vector<Transform*>& SiblingsOf(const Transform& transform);

    /// Bring the hooks in line with a switch that has just changed.
    void RefreshActivity(SceneObject& object);
    void RefreshActivity(Component& component);

    void DestroyLater(SceneObject& object) { _condemnedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _condemnedComponents.emplace_back(component); }
    void DestroyNow(std::vector<SceneObject*> objects);
    void DestroyNow(Component& component);
    /// Destroys what was condemned and frees the memory of everything destroyed. Only between callbacks.
    void FinishDestruction();
    void DestroyScene();
    void DestroyEverything();

    void RunStarts();
    void RunFixedUpdates() { _fixedUpdates.Run(); }
    void RunUpdates() { _updates.Run(); }
    void RunLateUpdates() { _lateUpdates.Run(); }
    void SendFocus(bool hasFocus);
    void SendPause(bool isPaused);
    void SendQuit();

private:
    using ComponentList = std::vector<Component*>;

    void RefreshActivity(std::span<SceneObject* const> objects);
    void PropagateActivity(SceneObject& object, ComponentList& affected);
    void Create(Component& component);
    void ListHooks(Component& component);
    void NotifyDestroyed(Component& component);
    void Bury(SceneObject& object);
    void DestroyRoots(bool sparesKept);
    void Broadcast(const std::function<void(Component&)>& send);
    static void CollectComponents(const SceneObject& object, ComponentList& components);

    static inline Static<World> _instance;

    std::vector<Transform*> _roots;
    SceneObject* _shelf = nullptr;
    std::uint64_t _lastSerial = 0;
    int _buildDepth = 0;
    std::vector<Ref<SceneObject>> _sleepers;
    std::vector<Ref<Component>> _unstarted;
    FrameHookList _fixedUpdates{FrameHook::FixedUpdate};
    FrameHookList _updates{FrameHook::Update};
    FrameHookList _lateUpdates{FrameHook::LateUpdate};
    std::vector<Ref<SceneObject>> _condemnedObjects;
    std::vector<Ref<Component>> _condemnedComponents;
    /// Destroyed, but not freed until no callback can be holding a plain reference.
    std::vector<std::unique_ptr<Object>> _graveyard;
};

} // namespace Engine
