/*
 * Colours the kit's buttons and pulses shapes. ButtonLook checks each frame whether its button
 * reacts, and repaints the face and the lip when the answer changes or a new swatch is set.
 */
#include "content/ui/Looks.h"

#include "engine/scene/Time.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/UiBlock2D.h"
#include "torvelin/buttons/TorvelinButton.h"

using namespace Engine;

namespace Content::Ui {

namespace {

constexpr float PULSES_PER_SECOND = 0.9f;

} // namespace

void PaintFace(UiBlock2D& face, const Swatch& swatch)
{
    face.Color = swatch.Light;
    face.Gradient = {.Enabled = true, .Color = swatch.Main};
}

void ButtonLook::SetSwatch(const Swatch& swatch)
{
    _swatch = swatch;
    Repaint();
}

void ButtonLook::Created()
{
    _button = GetComponent<Torvelin::TorvelinButton>();
    if (!_button) {
        return;
    }
    _button->DimOnDisable = false;
    // Switched off before it woke, it has dimmed itself already.
    if (const Ref<ClipMask> mask = GetComponent<ClipMask>()) {
        mask->Tint = Color::White();
    }
}

void ButtonLook::LateUpdate()
{
    const bool isOff = IsGreyed || (_button && !_button->Reacts());
    // The exchange stores the new state and returns the old one, so a repaint happens only on a
    // change.
    if (std::exchange(_showsGrey, isOff) != isOff) {
        Repaint();
    }
}

void ButtonLook::Repaint()
{
    // _swatch is kept while grey shows, so a colour set meanwhile appears once the button reacts
    // again.
    const Swatch& swatch = _showsGrey ? Theme().Grey : _swatch;
    PaintFace(*Face, swatch);
    UiBlock2D& lip = *GetComponent<UiBlock2D>();
    lip.Color = swatch.Dark;
    lip.Gradient = {};
}

void Pulse::Update()
{
    // With a Share of 0.06 the scale runs between 0.94 and 1.06, once in about 1.1 seconds. It
    // replaces any other scale on the object.
    GetTransform().SetLocalScale(1.0f + Share * std::sin(Time::RealNow() * PULSES_PER_SECOND * 2.0f * PI));
}

} // namespace Content::Ui
