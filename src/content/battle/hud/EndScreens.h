#pragma once

namespace Content {

/// The battle's XP, counted from the start event, and the win and the loss screen, which list the rewards and lead back
/// to the menu.
void AddBattleEnding();

} // namespace Content
