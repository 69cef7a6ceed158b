#pragma once

#include "game/progression/stats/StatControllerCore.h"

/// Changes one of a fighter's stats without raising the holder's OnStatsChanged.
namespace Game::StatHelper {

void AddModifierToStat(Engine::Ref<StatControllerCore> controller, const std::shared_ptr<StatModifier>& modifier);
void RemoveModifierFromStat(Engine::Ref<StatControllerCore> controller, const std::shared_ptr<StatModifier>& modifier);

} // namespace Game::StatHelper
