#pragma once

namespace Content {

/// A new player's first battle: on the training ground, without lava, against one rival.
void BuildTutorialScene();

} // namespace Content
