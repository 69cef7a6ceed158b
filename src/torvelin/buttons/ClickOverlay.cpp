/*
 * Lays a tutorial overlay over a target button and passes clicks on to it. While enabled, the
 * controller moves the content and hand to the target in Update. A click on the overlay's button
 * invokes the target's OnClick, closes the mask and then fires the overlay's own OnClick.
 */
#include "torvelin/buttons/ClickOverlay.h"

#include "engine/ui/ClipMask.h"
#include "engine/ui/UiBlock.h"
#include "engine/ui/UiTweens.h"
#include "torvelin/buttons/TorvelinButton.h"

using namespace Engine;

namespace Torvelin {

void ClipmaskOnEnableFx::Created()
{
    _clipMask = GetComponent<ClipMask>();
    SetMaskColor(Color::Clear());
}

void ClipmaskOnEnableFx::Enabled()
{
    Hand->SetActive(true);
    SetMaskColor(Color::Clear());
    Tweens::TintTo(*_clipMask, Color::White(), Duration);
}

void ClipmaskOnEnableFx::Disabled()
{
    // Killed first, or a fade still running would tint the mask again after it is cleared.
    Tweens::Kill(*_clipMask);
    SetMaskColor(Color::Clear());
}

void ClipmaskOnEnableFx::SetMaskColor(Color color) { _clipMask->Tint = color; }

void ClickOverlayController::Enabled() { OverlayButton->OnClick.Connect(*this, &ClickOverlayController::Clicked); }

void ClickOverlayController::Disabled()
{
    if (OverlayButton) {
        OverlayButton->OnClick.Disconnect(*this, &ClickOverlayController::Clicked);
    }
}

void ClickOverlayController::Update()
{
    if (!TargetButton) {
        return;
    }
    const Vector3 position = TargetButton->GetTransform().Position();
    OverlayContent->GetTransform().SetPosition(position);
    Hand->GetTransform().SetPosition(position);
}

void ClickOverlayController::Clicked()
{
    if (!TargetButton) {
        return;
    }
    TargetButton->OnClick.Invoke();
    // Closed before OnClick fires, so a handler that shows the overlay again does not have it
    // closed afterwards.
    ClipmaskOnEnableFx->Close();
    OnClick.Invoke();
}

} // namespace Torvelin
