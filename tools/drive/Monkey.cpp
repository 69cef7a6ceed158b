/*
 * Plays at random until its time is up: each turn rolls for a drag, a tap on a button or a tap
 * anywhere, then rests. Every draw comes from the driver's generator, so the order of the draws is
 * part of what a seed repeats.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiQueries.h"

using namespace Engine;

namespace Drive {

namespace {

/// Taps that fall anywhere would seldom get far into the menus.
constexpr float SHARE_OF_AIMED_TAPS = 0.55f;
constexpr float SHARE_OF_DRAGS = 0.3f;
constexpr float LONGEST_DRAG = 1.0f;
constexpr float LONGEST_REST = 0.3f;

} // namespace

void PlayMonkey(Driver& driver, float seconds)
{
    RandomGenerator& chance = driver.Chance();
    const auto anywhere = [&] { return Screen::FromViewport({chance.Value(), chance.Value()}); };
    // Checked between turns only, so the last gesture and rest may run past the end.
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        const std::vector<Ref<UiBlock>> buttons = UiQueries::TappableBlocks();
        const float roll = chance.Value();
        if (roll < SHARE_OF_DRAGS) {
            // Two statements, because the order in which arguments of one call are evaluated is
            // not fixed.
            const Vector2 from = anywhere();
            const Vector2 to = anywhere();
            driver.Drag(from, to, chance.Range(0.0f, LONGEST_DRAG));
        } else if (roll < SHARE_OF_DRAGS + SHARE_OF_AIMED_TAPS && !buttons.empty()) {
            driver.Tap(UiQueries::VisibleRect(*buttons[chance.Range(0, static_cast<int>(buttons.size()))]).Center());
        } else {
            driver.Tap(anywhere());
        }
        driver.Wait(chance.Range(0.0f, LONGEST_REST));
    }
}

} // namespace Drive
