/*
 * Keeps the object tree and turns changes in it into component hooks: Created, Enabled, Started,
 * Disabled, Destroyed. A change of activity first updates the flags down the tree, then runs the
 * hooks on a sorted copy of the affected components, so hooks may change the tree meanwhile.
 * Destruction goes in stages: DestroyNow runs the last hooks and moves the remains to _graveyard,
 * and FinishDestruction frees them once no callback is running.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

namespace {

// Empties the list before the caller runs a hook, so that hooks can add new entries to it while
// the caller walks the result.
template <class T>
std::vector<T*> TakeLiving(std::vector<Ref<T>>& references)
{
    std::vector<T*> living;
    for (const Ref<T>& reference : references) {
        if (reference) {
            living.push_back(reference.Get());
        }
    }
    references.clear();
    return living;
}

} // namespace

// Made directly and not through CreateObject, so it is not among the roots and neither Broadcast
// nor DestroyRoots reaches it.
World::World() : _shelf(new SceneObject("Shelf")) { _shelf->_isActiveSelf = false; }

World::~World()
{
    // Quitting has emptied the scene; anything made since then goes without its hooks.
    for (Transform* root : _roots) {
        Bury(root->GetObject());
    }
    Bury(*_shelf);
}

SceneObject& World::CreateObject(std::string name, Transform* parent)
{
    auto* object = new SceneObject(std::move(name));
    Transform& transform = object->_transform;
    transform._parent = parent;
    SiblingsOf(transform).push_back(&transform);
    if (_buildDepth > 0) {
        object->_isAsleep = true;
        _sleepers.emplace_back(object);
    } else {
        object->_isActiveInHierarchy = parent == nullptr || parent->GetObject()._isActiveInHierarchy;
    }
    return *object;
}

void World::AddComponent(SceneObject& object, Component* component)
{
    component->_object = &object;
    component->_serial = ++_lastSerial;
    component->_order = component->Order();
    object._components.push_back(component);
    // Both calls wait for an active object: on a sleeping or inactive one no hook runs yet, and
    // the component gets its turn when PropagateActivity finds the object waking.
    Create(*component);
    RefreshActivity(*component);
}

void World::BuildAsleep(const std::function<void()>& build)
{
    // Marks where this call's own objects begin. If an outer build has made three objects and a
    // nested one fails after two more, the nested call destroys those two and leaves the first
    // three.
    const std::size_t firstOwn = _sleepers.size();
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        // Half-built objects must not wake.
        --_buildDepth;
        std::vector<Ref<SceneObject>> own(_sleepers.begin() + static_cast<std::ptrdiff_t>(firstOwn), _sleepers.end());
        DestroyNow(TakeLiving(own));
        throw;
    }
    if (--_buildDepth > 0) {
        return;
    }
    const std::vector<SceneObject*> built = TakeLiving(_sleepers);
    // The flags are cleared together before any hook runs, so no hook meets an object of the same
    // build that is still asleep.
    for (SceneObject* object : built) {
        object->_isAsleep = false;
    }
    RefreshActivity(built);
}

void World::Reparent(Transform& transform, Transform* parent)
{
    // SiblingsOf goes by _parent, so the removal must come before the assignment and the insertion
    // after it.
    std::erase(SiblingsOf(transform), &transform);
    transform._parent = parent;
    SiblingsOf(transform).push_back(&transform);
    transform.Invalidate();
}

std::vector<Transform*>& World::SiblingsOf(const Transform& transform)
{
    return transform._parent ? transform._parent->_children : _roots;
}

void World::RefreshActivity(SceneObject& object) { RefreshActivity(std::array{&object}); }

void World::RefreshActivity(std::span<SceneObject* const> objects)
{
    ComponentList affected;
    for (SceneObject* object : objects) {
        PropagateActivity(*object, affected);
    }
    std::ranges::sort(affected, FrameHookList::RunsBefore);
    // Created runs for the whole group before the first Enabled, so an Enabled hook can count on
    // its neighbours having been through Created.
    for (Component* component : affected) {
        Create(*component);
    }
    for (Component* component : affected) {
        RefreshActivity(*component);
    }
}

void World::PropagateActivity(SceneObject& object, ComponentList& affected)
{
    const SceneObject* parent = object.Parent();
    const bool isActive =
        object._isActiveSelf && !object._isAsleep && !object._isDying && (!parent || parent->_isActiveInHierarchy);
    // An object whose state does not change cannot change its descendants' either, so the walk
    // ends here.
    if (isActive == object._isActiveInHierarchy) {
        return;
    }
    // Set before the descent, because the children read this flag from their parent.
    object._isActiveInHierarchy = isActive;
    affected.insert(affected.end(), object._components.begin(), object._components.end());
    for (Transform* child : object._transform._children) {
        PropagateActivity(child->GetObject(), affected);
    }
}

void World::Create(Component& component)
{
    if (component._isCreated || component._isDying || !component._object->_isActiveInHierarchy) {
        return;
    }
    // Set before the hook, so that a hook which switches activity and comes back here does not run
    // Created twice.
    component._isCreated = true;
    Guarded(&component, [&] { component.Created(); });
}

void World::RefreshActivity(Component& component)
{
    const bool isAwake = component._isCreated && !component._isDying && component._object->_isActiveInHierarchy;
    const bool shouldRun = isAwake && component._isEnabled;
    // Routines end when the component is no longer awake or has just been disabled. One that was
    // already disabled on an active object keeps those it has started since.
    if (!isAwake || (component._isRunning && !shouldRun)) {
        component.StopAllRoutines();
    }
    if (shouldRun == component._isRunning) {
        return;
    }
    // Updated before the hooks, so that a hook that flips the switch again is compared with the
    // new state and handled by a nested call.
    component._isRunning = shouldRun;
    if (!shouldRun) {
        Guarded(&component, [&] { component.Disabled(); });
        return;
    }
    // A first-time component is queued for RunStarts and gets its per-frame hooks there; one that
    // has started before is listed again at once.
    if (component._isStarted) {
        ListHooks(component);
    } else {
        _unstarted.emplace_back(component);
    }
    Guarded(&component, [&] { component.Enabled(); });
}

void World::ListHooks(Component& component)
{
    _fixedUpdates.Add(component);
    _updates.Add(component);
    _lateUpdates.Add(component);
}

void World::RunStarts()
{
    // Started hooks may enable further components; these are started in the same call, in a later
    // batch.
    while (!_unstarted.empty()) {
        ComponentList batch = TakeLiving(_unstarted);
        std::ranges::sort(batch, FrameHookList::RunsBefore);
        for (Component* component : batch) {
            // A component enabled, disabled and enabled again before its start is queued twice;
            // the second entry finds _isStarted set. One disabled since it was queued is passed
            // over and queued again when it is next enabled.
            if (component->_isRunning && !component->_isStarted) {
                component->_isStarted = true;
                ListHooks(*component);
                Guarded(component, [&] { component->Started(); });
            }
        }
    }
}

void World::DestroyNow(std::vector<SceneObject*> objects)
{
    // Drops objects that are already being destroyed, and repeats within the list, since the first
    // occurrence sets the flag that the second one finds.
    std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->_isDying, true); });
    RefreshActivity(objects);

    ComponentList components;
    for (const SceneObject* object : objects) {
        CollectComponents(*object, components);
    }
    std::ranges::sort(components, FrameHookList::RunsBefore);
    // Destroyed hooks run for the whole group before anything is buried, so they still find the
    // hierarchy in place.
    for (Component* component : components) {
        NotifyDestroyed(*component);
    }

    for (SceneObject* object : objects) {
        // It may have gone with an ancestor by now.
        if (object->GetHandle().IsAlive()) {
            // Unlinked here and not in Bury, which calls itself while looping over the same child
            // lists.
            std::erase(SiblingsOf(object->_transform), &object->_transform);
            Bury(*object);
        }
    }
}

void World::DestroyNow(Component& component)
{
    if (component._isDying) {
        return;
    }
    NotifyDestroyed(component);
    // The Destroyed hook may itself have destroyed the whole object, and this component has then
    // been buried already.
    if (component.GetHandle().IsAlive()) {
        std::erase(component._object->_components, &component);
        component.Retire();
        _graveyard.emplace_back(&component);
    }
}

void World::NotifyDestroyed(Component& component)
{
    if (std::exchange(component._isDying, true)) {
        return;
    }
    // With _isDying set, this stops the routines and runs Disabled if the component was running,
    // ahead of Destroyed.
    RefreshActivity(component);
    // A component that was never awake has had no Created, so it gets no Destroyed either.
    if (component._isCreated) {
        Guarded(&component, [&] { component.Destroyed(); });
    }
}

// Takes a subtree out of use without running hooks: children first, then the components, then the
// object. That is the order in which _graveyard later frees them.
void World::Bury(SceneObject& object)
{
    for (Transform* child : object._transform._children) {
        Bury(child->GetObject());
    }
    for (Component* component : object._components) {
        component->_isDying = true;
        component->_isRunning = false;
        component->Retire();
        _graveyard.emplace_back(component);
    }
    object._components.clear();
    object._transform._children.clear();
    object._isDying = true;
    object._transform.Retire();
    object.Retire();
    _graveyard.emplace_back(&object);
}

void World::FinishDestruction()
{
    // Hooks run by either step may condemn more, so both lists are drained until they stay empty.
    while (!_condemnedComponents.empty() || !_condemnedObjects.empty()) {
        for (Component* component : TakeLiving(_condemnedComponents)) {
            DestroyNow(*component);
        }
        DestroyNow(TakeLiving(_condemnedObjects));
    }
    if (_graveyard.empty()) {
        return;
    }
    // The hook lists are pruned and ended tasks swept before the memory goes, while the destroyed
    // components still exist.
    _fixedUpdates.Prune();
    _updates.Prune();
    _lateUpdates.Prune();
    Scheduler::Get().Sweep();
    // Oldest first, so that components go before their object. Their destructors may condemn more.
    for (auto& remains : std::exchange(_graveyard, {})) {
        remains.reset();
    }
}

void World::DestroyScene()
{
    Prefab::ReleaseUnusedSamples();
    DestroyRoots(true);
}

void World::DestroyEverything()
{
    // The scene goes first: its objects still need the services as they are disabled.
    DestroyRoots(true);
    DestroyRoots(false);
    std::vector<SceneObject*> shelved;
    // Copied, because DestroyNow removes entries from the list of children as it goes.
    for (Transform* child : Shelf().Children()) {
        shelved.push_back(&child->GetObject());
    }
    DestroyNow(shelved);
    FinishDestruction();
}

void World::DestroyRoots(bool sparesKept)
{
    // Hooks may create further roots as these go.
    for (;;) {
        std::vector<SceneObject*> doomed;
        for (Transform* root : _roots) {
            // The kept mark is read on the root alone; whatever lies below shares the root's fate.
            if (!sparesKept || !root->GetObject()._isKept) {
                doomed.push_back(&root->GetObject());
            }
        }
        if (doomed.empty()) {
            break;
        }
        DestroyNow(doomed);
    }
    FinishDestruction();
}

void World::SendFocus(bool hasFocus)
{
    Broadcast([hasFocus](Component& component) { component.FocusChanged(hasFocus); });
}

void World::SendPause(bool isPaused)
{
    Broadcast([isPaused](Component& component) { component.PauseChanged(isPaused); });
}

void World::SendQuit()
{
    Broadcast([](Component& component) { component.Quitting(); });
}

void World::Broadcast(const std::function<void(Component&)>& send)
{
    ComponentList components;
    for (const Transform* root : _roots) {
        CollectComponents(root->GetObject(), components);
    }
    std::ranges::sort(components, FrameHookList::RunsBefore);
    for (Component* component : components) {
        // Checked just before sending, since an earlier receiver may have destroyed or deactivated
        // this one. _isEnabled plays no part: disabled components on active objects are told too.
        if (component->_isCreated && !component->_isDying && component->_object->_isActiveInHierarchy) {
            Guarded(component, [&] { send(*component); });
        }
    }
}

void World::CollectComponents(const SceneObject& object, ComponentList& components)
{
    components.insert(components.end(), object._components.begin(), object._components.end());
    for (const Transform* child : object._transform._children) {
        CollectComponents(child->GetObject(), components);
    }
}

} // namespace Engine
