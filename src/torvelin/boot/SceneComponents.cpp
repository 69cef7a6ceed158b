#include "torvelin/boot/SceneComponents.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/GestureRecognizer.h"

using namespace Engine;

namespace Torvelin {

void SceneLoader::LoadScene() { Scenes::Load(SceneIndex); }

void FpsLimiter::Created() { Application::Current().TargetFrameRate = TargetFps; }

void SafeEventSystem::Created()
{
    for (const Ref<InputEventSystem>& system : SceneObject::FindAll<InputEventSystem>()) {
        // Of two that wake together, the one that has not had its turn yet gives way; otherwise both would go.
        const Ref<SafeEventSystem> guard = system->GetComponent<SafeEventSystem>();
        if (&system->GetObject() != &GetObject() && (!guard || guard->_isStaying)) {
            GetObject().Destroy();
            return;
        }
    }
    _isStaying = true;
}

} // namespace Torvelin
