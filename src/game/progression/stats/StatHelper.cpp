/*
 * Passes a modifier straight to the Stat of its type. That Stat recalculates and raises its own
 * OnStatUpdated, but a caller who wants the fighter's listeners told must do so itself.
 */
#include "game/progression/stats/StatHelper.h"

#include "torvelin/debug/EditorDebug.h"

using namespace Engine;
using namespace Torvelin;

namespace Game::StatHelper {

namespace {

StatHolder& StatsOf(Ref<StatControllerCore> controller)
{
    return Require(controller->CurrentStats.get(), "current stats");
}

void ReportMissingAttackSpeed(Ref<StatControllerCore> controller)
{
    // Goes from the outside in, so each test guards the next dereference. It only logs, and the
    // first missing link alone.
    if (!controller) {
        EditorDebug::Log("StatControllerCore is null");
    } else if (!controller->CurrentStats) {
        EditorDebug::Log("CurrentStats is null");
    } else if (!controller->CurrentStats->AttackSpeed) {
        EditorDebug::Log("AttackSpeed is null");
    }
}

} // namespace

void AddModifierToStat(Ref<StatControllerCore> controller, const std::shared_ptr<StatModifier>& modifier)
{
    // The null test is needed because Type is read here before TargetOf checks the modifier.
    if (modifier && modifier->Type == StatType::AttackSpeed) {
        ReportMissingAttackSpeed(controller);
    }
    StatsOf(controller).TargetOf(modifier).AddModifier(modifier);
}

void RemoveModifierFromStat(Ref<StatControllerCore> controller, const std::shared_ptr<StatModifier>& modifier)
{
    StatsOf(controller).TargetOf(modifier).RemoveModifier(modifier);
}

} // namespace Game::StatHelper
