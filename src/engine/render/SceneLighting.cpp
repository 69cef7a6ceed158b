#include "engine/render/SceneLighting.h"

#include "engine/core/Static.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

/// The lighting in force, which ends with its scene.
struct LoadedLighting : Object {
    SceneLighting Values;

    LoadedLighting()
    {
        Scenes::OnUnloading().Connect(*this, [this] { Values = {}; });
    }
};

Static<LoadedLighting> loaded;

} // namespace

SceneLighting& SceneLighting::Current() { return loaded->Values; }

} // namespace Engine
