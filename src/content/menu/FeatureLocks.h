#pragma once

#include "content/ui/Builder.h"

namespace Game {
class UnlockableMeta;
}

// What the menu shows of a feature that a later chapter opens.
namespace Content {

/// Covers `target` with a padlock for as long as the feature is locked. A tap on it says which chapter opens it.
void AddPadlock(const Ui::Builder& target, std::string name, Game::UnlockableMeta* feature);
void ShowOnceUnlocked(const Ui::Builder& block, Game::UnlockableMeta* feature);
void HideOnceUnlocked(const Ui::Builder& block, Game::UnlockableMeta* feature);

/// What the menu calls the feature: on its button, in its hint and when it opens.
const std::string& FeatureName(const Game::UnlockableMeta& feature);
/// Says which chapter opens the feature.
void ShowLockedHint(const Game::UnlockableMeta& feature);
/// The line that shows MenuEvents().Hint.
void AddHintLine(const Ui::Builder& screen);

} // namespace Content
