/*
 * Keeps one number and its modifiers. Every change of the list recalculates the value from
 * BaseValue, so removing a modifier leaves no rounding residue, and then raises OnStatUpdated.
 */
#include "game/progression/stats/Stat.h"

#include "engine/tween/Tween.h"

#include <algorithm>

using namespace Engine;

namespace Game {

Stat::Stat(float baseValue, ModifierList modifiers) : BaseValue(baseValue), _statModifiers(std::move(modifiers))
{
    CalculateValue();
}

void Stat::AddModifier(const std::shared_ptr<StatModifier>& modifier)
{
    if (Require(modifier.get(), "stat modifier").Timed) {
        // The call holds its own share of the modifier, which therefore lives until it is removed.
        Tweens::DelayedCall(*this, modifier->Duration, [this, modifier] { RemoveModifier(modifier); });
    }
    _statModifiers.push_back(modifier);
    CalculateValue();
}

void Stat::RemoveModifier(const std::shared_ptr<StatModifier>& modifier)
{
    const auto equal =
        std::ranges::find_if(_statModifiers, [&](const auto& held) { return held->CompareTo(modifier.get()) == 0; });
    // Finding no match is allowed; the value is still recalculated and announced.
    if (equal != _statModifiers.end()) {
        _statModifiers.erase(equal);
    }
    CalculateValue();
}

void Stat::Reset()
{
    _statModifiers.clear();
    CalculateValue();
}

void Stat::CalculateValue()
{
    _value = BaseValue;
    if (!_statModifiers.empty()) {
        ApplyModifiers();
    }
    OnStatUpdated.Invoke();
}

void Stat::ApplyModifiers()
{
    float added = 0.0f;
    float percent = 0.0f;
    for (const auto& modifier : _statModifiers) {
        (modifier->ModType == StatModifierType::Additive ? added : percent) += modifier->Value;
    }
    // Percentages are summed before they multiply: base 10 with +5, 20% and 30% gives 15 x 1.5 =
    // 22.5, whatever the order of adding.
    _value = (BaseValue + added) * (percent / 100.0f + 1.0f);
}

} // namespace Game
