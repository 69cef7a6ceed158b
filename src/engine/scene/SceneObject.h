#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a layer, a transform, children and components. Include Component.h to use it.
class SceneObject final : public Object {
public:
    std::string Name;
    int Layer = 0; ///< 0..31. A child made by AddChild starts on its parent's.

    /// A new empty object. Inside a template or a scene builder it sleeps until that has finished; anywhere else it is
    /// awake at once.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    /// The names from the root down, joined by slashes.
    std::string Describe() const override;
    /// The template this object is the root of; empty for any other object.
    const Prefab& Origin() const { return _origin; }

    SceneObject& AddChild(std::string name, Vector3 localPosition = {});
    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> FindChild(std::string_view name) const;
    /// The same, for one that must be there: it throws an error that names the missing one.
    SceneObject& RequireChild(std::string_view name) const;
    SceneObject* Parent() const;
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Destroys after `delay` seconds of game time.
    void Destroy(float delay);
    void DestroyImmediately();
    /// Makes this object a root that scene loads leave alone.
    void KeepAcrossLoads();

    /// On an awake, active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : Add<T>();
    }

    /// In the order they were added. Copy the list before a loop that may add or at once destroy one.
    const std::vector<Component*>& Components() const { return _components; }

    // The searches take a component class or an interface, and go depth first, starting with this object.

    template <class T>
    Ref<T> GetComponent() const
    {
        return FindFirst(&Cast<T>, Reach::Self).template To<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindFirst(&Cast<T>, Below(inactive)).template To<T>();
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return FindFirst(&Cast<T>, Reach::Ancestors).template To<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return Typed<T>(FindEvery(&Cast<T>, Reach::Self));
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Typed<T>(FindEvery(&Cast<T>, Below(inactive)));
    }

    /// The first such component on an active object of the loaded scene or of what survived loads.
    template <class T>
    static Ref<T> FindAny()
    {
        const std::vector<Match> matches = FindInWorld(&Cast<T>, Inactive::Skip, 1);
        return matches.empty() ? Ref<T>() : matches.front().template To<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
    {
        return Typed<T>(FindInWorld(&Cast<T>, inactive, SIZE_MAX));
    }

    /// The objects without a parent, oldest first.
    static const std::vector<Transform*>& Roots();

private:
    friend class Pool;
    friend class Prefab;
    friend class World;

    enum class Reach { Self, ActiveDescendants, AllDescendants, Ancestors };
    using Caster = void* (*)(Component*);

    /// A component that a search found, already cast to the type asked for.
    struct Match {
        void* Target = nullptr;
        Handle Identity;

        template <class T>
        Ref<T> To() const
        {
            return {static_cast<T*>(Target), Identity};
        }
    };

    explicit SceneObject(std::string name);

    template <class T>
    static void* Cast(Component* component)
    {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Match>& matches)
    {
        std::vector<Ref<T>> typed;
        typed.reserve(matches.size());
        for (const Match& match : matches) {
            typed.push_back(match.To<T>());
        }
        return typed;
    }

    static Reach Below(Inactive inactive);
    static std::vector<Match> FindInWorld(Caster cast, Inactive inactive, std::size_t limit);
    Match FindFirst(Caster cast, Reach reach) const;
    std::vector<Match> FindEvery(Caster cast, Reach reach) const;
    template <class Visitor>
    bool Search(Caster cast, Reach reach, Visitor& visit) const;
    void Adopt(Component* component);

    Transform _transform{*this};
    std::vector<Component*> _components; ///< Owned, like the objects themselves, by the World.
    Prefab _origin;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isAsleep = false; ///< Still being built.
    bool _isKept = false;
    bool _isDying = false;
};

} // namespace Engine
