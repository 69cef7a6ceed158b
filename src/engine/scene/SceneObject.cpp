/*
 * Implements a scene node's family tree and component searches, and hands creation, destruction
 * and activity changes to World. The header's typed searches reach Search through FindFirst,
 * FindEvery or FindInWorld; it walks the objects, applies the cast and offers each match to a
 * visitor, which decides when to stop.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    // A null parent makes a root; a destroyed one is refused before anything is created.
    if (parent && !parent->GetHandle().IsAlive()) {
        throw MissingObjectError("Transform");
    }
    return World::Get().CreateObject(std::move(name), parent);
}

std::string SceneObject::Describe() const { return Parent() ? Parent()->Describe() + '/' + Name : Name; }

SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition)
{
    SceneObject& child = Create(std::move(name), &_transform);
    // Copied once: later changes to the parent's layer do not reach the child unless
    // SetLayerRecursively makes them.
    child.Layer = Layer;
    child._transform.SetLocalPosition(localPosition);
    return child;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const
{
    for (const Transform* transform : _transform.Children()) {
        SceneObject& child = transform->GetObject();
        // A child's whole branch is searched before its next sibling: with children A and B, a B
        // inside A is found first. This object's own name is not tested.
        if (const Ref<SceneObject> match = child.Name == name ? Ref(child) : child.FindChild(name)) {
            return match;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::RequireChild(std::string_view name) const { return Require(FindChild(name).Get(), name); }

SceneObject* SceneObject::Parent() const { return _transform.Parent() ? &_transform.Parent()->GetObject() : nullptr; }

void SceneObject::SetLayerRecursively(int layer)
{
    Layer = layer;
    for (const Transform* child : _transform.Children()) {
        child->GetObject().SetLayerRecursively(layer);
    }
}

void SceneObject::SetActive(bool isActive)
{
    // Setting the present value again does not reach World.
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        World::Get().RefreshActivity(*this);
    }
}

void SceneObject::Destroy() { World::Get().DestroyLater(*this); }

void SceneObject::Destroy(float delay)
{
    Scheduler::Get().Call(*this, delay, std::nullopt, [this] { Destroy(); });
}

void SceneObject::DestroyImmediately() { World::Get().DestroyNow({this}); }

void SceneObject::KeepAcrossLoads()
{
    _isKept = true;
    if (Parent() != nullptr) {
        _transform.SetParent(nullptr);
    }
}

const std::vector<Transform*>& SceneObject::Roots() { return World::Get().Roots(); }

SceneObject::Reach SceneObject::Below(Inactive inactive)
{
    return inactive == Inactive::Include ? Reach::AllDescendants : Reach::ActiveDescendants;
}

/// Hands each match to `visit` until that answers true, and tells whether it did.
template <class Visitor>
bool SceneObject::Search(Caster cast, Reach reach, Visitor& visit) const
{
    // This object's own activity is not tested, so a search that skips inactive objects still
    // finds the components of an inactive object it starts on.
    for (Component* component : _components) {
        // For an interface the cast address can differ from the component's own, so Match::To must
        // be given the same type as the cast.
        void* target = cast(component);
        if (target != nullptr && visit(Match{target, component->GetHandle()})) {
            return true;
        }
    }
    if (reach == Reach::Self) {
        return false;
    }
    if (reach == Reach::Ancestors) {
        return Parent() && Parent()->Search(cast, reach, visit);
    }
    return std::ranges::any_of(_transform.Children(), [&](const Transform* transform) {
        const SceneObject& child = transform->GetObject();
        // Without AllDescendants an inactive child hides its whole branch, so testing each child's
        // own flag on the way down is enough.
        return (child._isActiveSelf || reach == Reach::AllDescendants) && child.Search(cast, reach, visit);
    });
}

std::vector<SceneObject::Match> SceneObject::FindInWorld(Caster cast, Inactive inactive, std::size_t limit)
{
    std::vector<Match> matches;
    auto collect = [&](Match match) {
        matches.push_back(match);
        // Counted after adding, so a limit of 0 acts like 1.
        return matches.size() >= limit;
    };
    for (const Transform* transform : Roots()) {
        const SceneObject& root = transform->GetObject();
        const bool counts = !root._isDying && (root._isActiveSelf || inactive == Inactive::Include);
        if (counts && root.Search(cast, Below(inactive), collect)) {
            break;
        }
    }
    return matches;
}

SceneObject::Match SceneObject::FindFirst(Caster cast, Reach reach) const
{
    Match first;
    auto take = [&](Match match) {
        first = match;
        return true;
    };
    Search(cast, reach, take);
    return first;
}

std::vector<SceneObject::Match> SceneObject::FindEvery(Caster cast, Reach reach) const
{
    std::vector<Match> matches;
    auto collect = [&](Match match) {
        matches.push_back(match);
        return false;
    };
    Search(cast, reach, collect);
    return matches;
}

void SceneObject::Adopt(Component* component)
{
    if (!GetHandle().IsAlive()) {
        // Add has already allocated the component and nothing owns it yet, so it would leak if the
        // throw came first.
        delete component;
        throw MissingObjectError("SceneObject");
    }
    World::Get().AddComponent(*this, component);
}

} // namespace Engine
