#pragma once

namespace Game {
class BattleXpController;
}

namespace Content {

/// The battle's XP, counted from the start event, and the win and the loss screen, which list the rewards and lead back
/// to the menu.
void AddBattleEnding();
/// The same without the loss screen, for a scene that handles a loss itself.
Game::BattleXpController& AddWinEnding();

} // namespace Content
