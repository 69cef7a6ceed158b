#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// A live picture of the player's character holding the equipped weapon, on a clear background. It fills `parent`
/// until given a size; make it about as wide as it is high. One to a scene.
Ui::Builder AddMenuCharacter(const Ui::Builder& parent);

} // namespace Content
