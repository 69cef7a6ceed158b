#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "torvelin/theming/TorvelinColors.h"

namespace Engine {
class ClipMask;
class GestureRecognizer;
class UiBlock;
} // namespace Engine

namespace Torvelin {

/// Makes the UI block on its object a button.
class TorvelinButton : public Engine::Component {
public:
    bool Interactable = true; ///< The authored state; change it through SetInteractable.
    Engine::Signal<> OnClick;
    bool Colorize = true;         ///< Whether ApplyColors tints the blocks below in UiColor.
    bool DimOnDisable = true;     ///< Half brightness while it takes no clicks.
    bool ClickScaleEffect = true; ///< Shrinks, clicks and vibrates when pressed.
    Engine::Color UiColor = TorvelinColors::Blue;

    // Two independent switches; the button reacts while both are on. They may be set before its object first wakes.
    void SetInteractable(bool interactable);
    void SetButtonActive(bool active);

    /// Adds the components a button needs, once.
    void Initialize();
    void UpdateInteractableState();
    bool Reacts() const { return _isButtonActive && Interactable; }
    /// An authoring step: hands UiColor to a UiColorizeGroup on this object, or removes that without Colorize.
    void ApplyColors();

protected:
    // An override calls the base's first.
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void AddInteractable();
    void AddClipMask();
    void Clicked() { OnClick.Invoke(); }

    Engine::Ref<Engine::UiBlock> _uiBlock;
    Engine::Ref<Engine::GestureRecognizer> _interactable;
    Engine::Ref<Engine::ClipMask> _clipMask;
    bool _isInitialized = false;
    bool _isButtonActive = true;
};

} // namespace Torvelin
