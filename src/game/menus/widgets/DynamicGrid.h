#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Game {

/// A laid-out length in both of its units.
struct CalculatedLength {
    float Value = 0.0f;
    float Percent = 0.0f; ///< A share of the parent.
};

/// How many items a line holds while the grid measures within a range.
struct GridBreakPoint {
    Engine::Length MinLength;
    Engine::Length MaxLength;
    int ItemCount = 1;

    /// Both ends included.
    bool InRange(CalculatedLength length) const;

    // Compared in the unit of `lhs`.
    static bool LessThanOrEqual(Engine::Length lhs, CalculatedLength rhs);
    static bool GreaterThanOrEqual(Engine::Length lhs, CalculatedLength rhs);
};

/// Chooses the column count of the grid view on its object from the room it has, once, after its first frame.
class DynamicGrid final : public Engine::Component {
public:
    /// The first that fits counts.
    std::vector<GridBreakPoint> BreakPoints{{0, 100, 1}, {100, 250, 2}, {250, 500, 4}, {500, Engine::INFINITE, 8}};

    /// An authoring step: one more item for every `pixelSize` units, up to `count`.
    void SetBreakPoints(float pixelSize, int count);

private:
    void Started() override { StartRoutine(FitColumns()); }
    Engine::Routine FitColumns();
};

} // namespace Game
