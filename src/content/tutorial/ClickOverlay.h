#pragma once

#include "content/ui/Builder.h"

namespace Torvelin {
class ClickOverlayController;
}

namespace Content {

/// A hidden overlay that darkens all but its target, and points a hand at that. The light spot is the button
/// "TutorialOverlay".
Torvelin::ClickOverlayController& AddClickOverlay(const Ui::Builder& parent);

} // namespace Content
