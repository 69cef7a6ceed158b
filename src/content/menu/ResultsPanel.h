#pragma once

#include "content/ui/Builder.h"

namespace Game {
class ChestResultUiController;
}

namespace Content {

/// The panel that lists and pays the pending rewards, opened through MenuEvents(), and what pays them when the player
/// leaves instead. Answers the chooser of its crate pictures.
Game::ChestResultUiController& AddResultsPanel(const Ui::Builder& screen);

} // namespace Content
