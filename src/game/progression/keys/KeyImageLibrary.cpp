/*
 * Looks up a key's picture by scanning the entries in order; the first match wins.
 */
#include "game/progression/keys/KeyImageLibrary.h"

#include <algorithm>

namespace Game {

Engine::Sprite* KeyImageLibrary::GetSprite(CrateTypes crateType) const
{
    const auto found = std::ranges::find(KeyImages, crateType, &KeyImage::CrateType);
    return found == KeyImages.end() ? nullptr : found->Sprite;
}

} // namespace Game
