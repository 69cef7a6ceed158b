#pragma once

#include "content/ui/Theme.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiBlock2D;
}

namespace Torvelin {
class TorvelinButton;
}

namespace Content::Ui {

/// Fades a shape from the swatch's light tone down to its main one.
void PaintFace(Engine::UiBlock2D& face, const Swatch& swatch);

/// Keeps a kit button in its colour, and grey while it takes no clicks.
class ButtonLook final : public Engine::Component {
public:
    Engine::Ref<Engine::UiBlock2D> Face; ///< The block on this object is the lip beneath it.
    bool IsGreyed = false;               ///< Grey although it takes clicks, as a price too high is.

    void SetSwatch(const Swatch& swatch);

    /// Greys it for as long as a buyer of any kind cannot pay.
    template <class Payer>
    void GreyWhileShort(Payer& payer)
    {
        payer.OnCanAfford.Connect(*this, [this] { IsGreyed = false; });
        payer.OnCannotAfford.Connect(*this, [this] { IsGreyed = true; });
    }

    /// Ahead of the button, whose own dimming it replaces.
    int Order() const override { return -1; }

private:
    void Created() override;
    void LateUpdate() override;
    void Repaint();

    Engine::Ref<Torvelin::TorvelinButton> _button;
    Swatch _swatch;
    bool _showsGrey = false;
};

/// Swells and shrinks its object. Not for a button, whose press also scales it: pulse its parent.
class Pulse final : public Engine::Component {
public:
    float Share = 0.06f;

private:
    void Update() override;
};

} // namespace Content::Ui
