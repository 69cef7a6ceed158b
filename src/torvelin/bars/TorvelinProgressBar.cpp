/*
 * Shows a share from 0 to 1 as the size or the angle of a fill block. SetProgress is the one place
 * that writes the fill: a shared float reaches it through the change signal, and the stepper bar
 * through SetSteps. The icon layout is separate and leaves the progress alone.
 */
#include "torvelin/bars/TorvelinProgressBar.h"

#include "engine/core/Log.h"
#include "engine/ui/UiBlock2D.h"
#include "torvelin/extensions/TransformExtensions.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float ICON_SIDE_MARGIN = -80.0f;

} // namespace

void TorvelinProgressBar::Enabled()
{
    if (Source == ProgressSource::RefValue) {
        Require(Reference, "Reference")
            .OnValueChanged.Connect(*this, &TorvelinProgressBar::UpdateProgressFromReference);
        // The signal tells of later changes only, so the present value is read once by hand.
        UpdateProgressFromReference();
    }
}

void TorvelinProgressBar::Disabled()
{
    // This tests Reference and not Source, so the connection is dropped even if Source was changed
    // while the bar was enabled.
    if (Reference) {
        Reference->OnValueChanged.Disconnect(*this, &TorvelinProgressBar::UpdateProgressFromReference);
    }
}

void TorvelinProgressBar::SetProgress(float progress)
{
    // Stored before the fill is looked at, so Progress() is right even for a bar without a 2D
    // fill.
    _progress = Clamp01(progress);
    const Ref<UiBlock2D> fill = Fill.As<UiBlock2D>();
    if (!fill) {
        return;
    }
    if (fill->RadialFill.Enabled) {
        // A quarter gives -90 degrees.
        fill->RadialFill.FillAngle = -360.0f * _progress;
    } else {
        // Only the bar's own axis shrinks: at 0.3 a horizontal fill is 30% wide and keeps its full
        // height.
        fill->SetSize(Length::Percent(IsHorizontal ? _progress : 1.0f),
                      Length::Percent(IsHorizontal ? 1.0f : _progress));
    }
}

void TorvelinProgressBar::UpdateProgressFromReference()
{
    if (const auto* number = dynamic_cast<const FloatRefBase*>(Reference)) {
        SetProgress(number->Value());
        return;
    }
    Log::Error("RefValue " + Require(Reference, "Reference").AssetName + " is not a valid type for TorvelinProgressBar",
               &GetObject());
}

bool TorvelinProgressBar::ValidateReference() const { return dynamic_cast<const FloatRefBase*>(Reference) != nullptr; }

void TorvelinProgressBar::UpdateIconBackground()
{
    IconImage->GetObject().SetActive(Icon != IconType::None);
    // Starting from the present margin keeps its top and bottom as they are.
    Insets margin = Background->Margin();
    margin.Left = Icon == IconType::Left ? ICON_SIDE_MARGIN : 0.0f;
    margin.Right = Icon == IconType::Right ? ICON_SIDE_MARGIN : 0.0f;
    Background->SetMargin(margin);
    if (Icon != IconType::None) {
        IconImage->SetAlignment(Icon == IconType::Left ? Align::Left : Align::Right);
    }
}

void TorvelinStepperBar::SetMaxSteps(int steps)
{
    MaxSteps = steps;
    Transform& container = StepperContainer->GetTransform();
    TransformExtensions::DestroyChildren(container);
    for (int i = 0; i <= MaxSteps; ++i) {
        // Five steps make six markers, 0 to 5, of which 1 to 4 are visible.
        StepperPrefab.Instantiate(&container).GetComponent<UiBlock>()->Visible = i > 0 && i < MaxSteps;
    }
}

void TorvelinStepperBar::SetSteps(int steps)
{
    // Three steps of five give 0.6. Too many steps are cut to MaxSteps here, and a negative count
    // is held to 0 by SetProgress.
    SetProgress(static_cast<float>(std::min(steps, MaxSteps)) / static_cast<float>(MaxSteps));
}

} // namespace Torvelin
