#pragma once

#include "engine/core/Color.h"
#include "torvelin/services/Singletons.h"

namespace Engine {
class UiBlock;
}

namespace Torvelin {

/// The scene's full-screen overlay: it flashes and fades, and flying icons are spawned under its object.
class ScreenEffects final : public TorvelinSingleton<ScreenEffects> {
public:
    Engine::Ref<Engine::UiBlock> ScreenEffectImage;

    /// Shows `color` at `maxAlpha` and fades it out. It cancels a running Fade and gives input back.
    void Flash(Engine::Color color, float maxAlpha, float duration);
    /// To `color` and back in `duration` seconds, catching every touch meanwhile.
    void Fade(Engine::Color color, float duration);

private:
    void Started() override;
};

} // namespace Torvelin
