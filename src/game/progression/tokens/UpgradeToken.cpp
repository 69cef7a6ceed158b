/*
 * Picks token kinds from the library's list, either at random or by scanning UsedFor from the
 * front, so list order decides between kinds that share a type.
 */
#include "game/progression/tokens/UpgradeToken.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Game {

UpgradeToken* UpgradeTokenLibrary::GetUpgradeToken(EquipmentType type) const
{
    const auto found = std::ranges::find(UpgradeTokens, type, &UpgradeToken::UsedFor);
    return found == UpgradeTokens.end() ? nullptr : *found;
}

UpgradeToken* UpgradeTokenLibrary::GetRandomToken() const { return Engine::Random::Pick(UpgradeTokens); }

} // namespace Game
