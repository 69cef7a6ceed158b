#pragma once

#include "engine/core/Format.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace Torvelin {

/// Base of a service that belongs to one scene: found, never created, and gone with the scene. `T` is the service.
/// A service that overrides Created or Quitting calls the base's inside its own.
template <class T>
class TorvelinSingleton : public Engine::Component {
public:
    /// Empty when the scene holds none, and after quitting.
    static Engine::Ref<T> Instance()
    {
        if (IsVacant()) {
            *_instance = Engine::SceneObject::FindAny<T>();
        }
        return *_instance;
    }

protected:
    /// A second copy destroys its own object, but only at the end of the frame: its other hooks still run.
    void Created() override
    {
        if (*_instance && !IsRegistered()) {
            GetObject().Destroy();
            return;
        }
        *_instance = static_cast<T*>(this);
    }

    void Quitting() override
    {
        *_instance = nullptr;
        GetObject().Destroy();
        *_applicationIsQuitting = true;
    }

    /// False for a second copy.
    bool IsRegistered() const { return _instance->GetHandle() == GetHandle(); }
    static bool IsVacant() { return !*_instance && !*_applicationIsQuitting; }

    static inline Engine::Static<Engine::Ref<T>> _instance;

private:
    static inline Engine::Static<bool> _applicationIsQuitting;
};

/// Base of a service that lives as long as the application: it survives scene loads, and creates itself on first use
/// when no scene holds one.
template <class T>
class TorvelinSingletonPersistent : public TorvelinSingleton<T> {
    using Base = TorvelinSingleton<T>;

public:
    /// Empty only after quitting.
    static Engine::Ref<T> Instance()
    {
        Engine::Ref<T>& instance = *Base::_instance;
        if (!Base::IsVacant()) {
            return instance;
        }
        if (!Base::Instance()) {
            instance = Engine::SceneObject::Create("_" + Engine::TypeName(typeid(T))).template Add<T>();
        }
        instance->GetObject().KeepAcrossLoads();
        return instance;
    }

protected:
    void Created() override
    {
        Base::Created();
        if (this->IsRegistered()) {
            this->GetObject().KeepAcrossLoads();
        }
    }
};

} // namespace Torvelin
