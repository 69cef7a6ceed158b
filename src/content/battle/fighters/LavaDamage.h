#pragma once

namespace Content {

struct FighterBody;

/// Lets the lava burn a fighter who stands in it, until the battle is won.
void AddLavaDamage(const FighterBody& body);

} // namespace Content
