#pragma once

// The pieces of a scene in which the player fights, each on a root object of its own. An arena has them all.
namespace Content {

/// The collision matrix, and the service that shows the lava. For the first scene only.
void AddBattleServices();

/// Compiles the shaders that would otherwise stall a frame of the fight. For the first scene only.
void AddShaderWarmer();
/// The scene basics with a camera that follows the player and shakes, the wallet, the music, an emptied paid-reward
/// list, and what the fighters expect of their scene. Call it first.
void AddBattleBasics();
/// Raises the start event after the countdown.
void AddCountdown();
/// Closes in from the start event to the end event.
void AddLava();
/// Tells the publishing SDK of the start, the win and the loss.
void AddLevelNotices();

} // namespace Content
