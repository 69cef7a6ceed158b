#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class ClipMask;
class UiBlock;
} // namespace Engine

namespace Torvelin {

class TorvelinButton;

/// Fades in the clip mask on its object, and with it the click overlay, each time it is enabled.
class ClipmaskOnEnableFx final : public Engine::Component {
public:
    float Duration = 0.5f;
    Engine::Ref<Engine::SceneObject> Hand;

    void Close() { GetObject().SetActive(false); }
    void SetMaskColor(Engine::Color color);

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Engine::Ref<Engine::ClipMask> _clipMask;
};

/// The tutorial's overlay: it points a hand at one button and forwards a click to it.
class ClickOverlayController final : public Engine::Component {
public:
    /// Fires after the target has been clicked and the overlay closed.
    Engine::Signal<> OnClick;
    Engine::Ref<TorvelinButton> TargetButton;
    Engine::Ref<Engine::UiBlock> OverlayContent; ///< Follows the target, as Hand does.
    Engine::Ref<Engine::UiBlock> OverlayButton;  ///< Takes the click.
    Engine::Ref<Engine::UiBlock> Hand;
    Engine::Ref<Torvelin::ClipmaskOnEnableFx> ClipmaskOnEnableFx;

    void SetTargetButton(Engine::Ref<TorvelinButton> targetButton) { TargetButton = targetButton; }
    /// Clicks the target, even one that is not interactable.
    void Clicked();

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;
};

} // namespace Torvelin
