#pragma once

namespace Content {

struct FighterBody;

/// Gives the player's fighter the perks that a kill sets off: a heal and a stack of speed.
void AddKillPerks(const FighterBody& body);

} // namespace Content
