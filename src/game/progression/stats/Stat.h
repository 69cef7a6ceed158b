#pragma once

#include "engine/core/Signal.h"
#include "game/progression/stats/StatModifier.h"

#include <memory>
#include <vector>

namespace Game {

/// One number of a fighter: (base + the additive modifiers) x (1 + the percentage modifiers / 100).
class Stat final : public Engine::Object {
public:
    using ModifierList = std::vector<std::shared_ptr<StatModifier>>;

    explicit Stat(float baseValue = 0.0f, ModifierList modifiers = {});

    float BaseValue; ///< A change counts from the next recalculation on.
    /// After every recalculation, also one that changed nothing.
    Engine::Signal<> OnStatUpdated;

    float Value() const { return _value; }
    /// In the order they were added.
    const ModifierList& StatModifiers() const { return _statModifiers; }

    void AddModifier(const std::shared_ptr<StatModifier>& modifier);
    /// Removes the first modifier with equal fields, whoever added it.
    void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    /// Removes every modifier.
    void Reset();

private:
    void CalculateValue();
    void ApplyModifiers();

    float _value = 0.0f;
    ModifierList _statModifiers;
};

} // namespace Game
