/*
 * Enabled puts the claim back to its hidden start, and Reveal undoes that by timer or by call.
 */
#include "content/ui/ClaimReveal.h"

#include "torvelin/buttons/TorvelinButton.h"

using namespace Engine;

namespace Content::Ui {

namespace {

constexpr float GROWTH_SECONDS = 0.25f;

} // namespace

void ClaimReveal::Reveal()
{
    // When the panel calls Reveal early, the pending timer must not start the growth a second
    // time.
    _wait.Kill();
    _button->SetInteractable(true);
    Tweens::Scale(GetTransform(), 1.0f, GROWTH_SECONDS).SetEase(Ease::OutBack).SetOwner(*this);
}

void ClaimReveal::Created() { _button = GetComponent<Torvelin::TorvelinButton>(); }

void ClaimReveal::Enabled()
{
    // A growth still running from the last opening would overwrite the zero scale set next.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vector3());
    _button->SetInteractable(false);
    _wait.Kill();
    if (RevealAfter >= 0.0f) {
        _wait = Tweens::DelayedCall(*this, RevealAfter, [this] { Reveal(); });
    }
}

} // namespace Content::Ui
