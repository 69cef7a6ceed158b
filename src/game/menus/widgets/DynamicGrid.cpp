/*
 * Measures the grid across its lines once the frame has ended, and takes the item count of the
 * first break point that holds the length. If none does, the count stays as it was.
 */
#include "game/menus/widgets/DynamicGrid.h"

#include "engine/ui/ListView.h"

using namespace Engine;

namespace Game {

namespace {

float InUnitOf(Length unit, CalculatedLength length) { return unit.IsPercent() ? length.Percent : length.Value; }

} // namespace

bool GridBreakPoint::InRange(CalculatedLength length) const
{
    // Each bound is compared in its own unit, so a range may mix units. A length of 100 fits both
    // 0 to 100 and 100 to 250, and the earlier entry wins.
    return LessThanOrEqual(MinLength, length) && GreaterThanOrEqual(MaxLength, length);
}

bool GridBreakPoint::LessThanOrEqual(Length lhs, CalculatedLength rhs) { return lhs.Value <= InUnitOf(lhs, rhs); }

bool GridBreakPoint::GreaterThanOrEqual(Length lhs, CalculatedLength rhs) { return lhs.Value >= InUnitOf(lhs, rhs); }

void DynamicGrid::SetBreakPoints(float pixelSize, int count)
{
    BreakPoints.clear();
    // A size of 120 and a count of 3 give 0 to 120, 120 to 240 and 240 to 360.
    for (int items = 1; items <= count; ++items) {
        BreakPoints.push_back(
            {static_cast<float>(items - 1) * pixelSize, static_cast<float>(items) * pixelSize, items});
    }
}

Routine DynamicGrid::FitColumns()
{
    // The sizes read below come from layout, hence the wait.
    co_await EndOfFrame();
    GridView& grid = *GetComponent<GridView>();
    const Axis axis = grid.CrossAxis();
    if (axis == Axis::None) {
        co_return;
    }
    const CalculatedLength length{Along(grid.Block().CalculatedSize(), axis),
                                  Along(grid.Block().CalculatedSizePercent(), axis)};
    for (const GridBreakPoint& breakPoint : BreakPoints) {
        if (breakPoint.InRange(length)) {
            grid.SetCrossAxisItemCount(breakPoint.ItemCount);
            co_return;
        }
    }
}

} // namespace Game
