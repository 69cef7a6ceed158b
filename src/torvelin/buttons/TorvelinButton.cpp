/*
 * Turns a UI block into a button by giving it a gesture recognizer, a mask for dimming and
 * optional press feedback. Setup runs once, from Created or from the first state change, whichever
 * comes first. Later changes go through UpdateInteractableState, which switches the recognizer and
 * tints the mask. Clicks arrive from the block and leave through OnClick.
 */
#include "torvelin/buttons/TorvelinButton.h"

#include "engine/ui/ClipMask.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/UiBlock.h"
#include "torvelin/buttons/ButtonClickFeedbacks.h"
#include "torvelin/theming/Colorize.h"

using namespace Engine;

namespace Torvelin {

namespace {

// Alpha stays 1, so the button darkens without turning transparent.
constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

void TorvelinButton::Created() { Initialize(); }

void TorvelinButton::Enabled() { _uiBlock->OnClick.Connect(*this, &TorvelinButton::Clicked); }

void TorvelinButton::Disabled()
{
    if (_uiBlock) {
        _uiBlock->OnClick.Disconnect(*this, &TorvelinButton::Clicked);
    }
}

void TorvelinButton::Initialize()
{
    // The flag is set before the work, because UpdateInteractableState below calls Initialize
    // again and must get an immediate return instead of endless recursion.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _uiBlock = GetComponent<UiBlock>();
    AddInteractable();
    AddClipMask();
    if (ClickScaleEffect) {
        GetObject().GetOrAdd<ButtonClickFeedbacks>();
    }
    UpdateInteractableState();
}

void TorvelinButton::AddInteractable() { _interactable = GetObject().GetOrAdd<GestureRecognizer>(); }

void TorvelinButton::AddClipMask()
{
    // A block has one mask, so a button that already clips its content dims through that.
    _clipMask = GetComponent<ClipMask>();
    if (!_clipMask) {
        _clipMask = GetObject().Add<ClipMask>();
        // A mask added just for dimming must not cut off content that reaches past the block.
        _clipMask->Clip = false;
    }
}

void TorvelinButton::SetInteractable(bool interactable)
{
    Interactable = interactable;
    UpdateInteractableState();
}

void TorvelinButton::SetButtonActive(bool active)
{
    _isButtonActive = active;
    UpdateInteractableState();
}

void TorvelinButton::UpdateInteractableState()
{
    // A setter may run before Created, when the recognizer and mask are still empty.
    Initialize();
    _interactable->SetEnabled(Reacts());
    if (DimOnDisable) {
        _clipMask->Tint = Reacts() ? Color::White() : DIMMED;
    }
}

void TorvelinButton::ApplyColors()
{
    if (Colorize) {
        auto& group = GetObject().GetOrAdd<UiColorizeGroup>();
        group.UiColor = UiColor;
        group.ApplyColors();
    } else if (const Ref<UiColorizeGroup> group = GetComponent<UiColorizeGroup>()) {
        group->DestroyComponentImmediately();
    }
}

} // namespace Torvelin
