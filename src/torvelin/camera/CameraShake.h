#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "torvelin/events/ListenerList.h"

namespace Engine {
class NoiseChannel;
class VirtualCamera;
} // namespace Engine

namespace Torvelin {

class CameraShakeListener;

/// One kind of camera shake, shared by whatever causes it and the cameras that feel it.
class CameraShakeSource final : public Engine::Asset {
public:
    float Amplitude = 1.0f;
    float Frequency = 2.0f;
    float Duration = 2.0f; ///< Seconds for both to fall to 0.

    void Shake();
    void RegisterListener(CameraShakeListener& listener);
    void UnregisterListener(CameraShakeListener& listener);

private:
    ListenerList<CameraShakeListener> _listeners;
};

/// Shakes the virtual camera on its object, through that camera's noise channel, when one of its sources says so.
class CameraShakeListener final : public Engine::Component {
public:
    std::vector<CameraShakeSource*> Sources;

    void OnShake(float amp, float freq, float duration);
    void SetAmplitude(float amp);
    void SetFrequency(float freq);

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::NoiseChannel> _noiseChannel;
};

} // namespace Torvelin
