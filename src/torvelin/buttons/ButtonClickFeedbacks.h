#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class UiBlock;
} // namespace Engine

namespace Torvelin {

/// Makes the block on its object shrink, click and vibrate under the finger.
class ButtonClickFeedbacks final : public Engine::Component {
public:
    void Shrink();
    void GrowBack();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Engine::Ref<Engine::UiBlock> _uiBlock;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Vector3 _originalScale;
    bool _isPressed = false;
};

} // namespace Torvelin
