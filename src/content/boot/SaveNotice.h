#pragma once

namespace Content {

/// The banner that tells the player, each time saving begins to fail, that progress is not being kept. It lies over
/// every scene for a few seconds, and goes sooner when tapped or when saving works again.
void AddSaveNotice();

} // namespace Content
