/*
 * Finds buttons in the menu, taps them and gives the screen time to react. Tap insists on its
 * target, while TryTap takes the first match that is tappable right now and otherwise answers
 * false. TapInList and ClaimPanels are loops round TryTap, one swiping between tries and the other
 * waiting for panels to open.
 */
#include "drive/career/MenuHand.h"

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/ui/UiQueries.h"

#include <algorithm>

using namespace Engine;

namespace Drive {

namespace {

// In seconds.
constexpr float AFTER_A_TAP = 0.6f;
constexpr float PANEL_OPENING = 2.5f;
constexpr float SWIPE_TIME = 1.0f; ///< Slow, or the list would coast past what is looked for.

constexpr float SWIPE_SHARE = 0.5f; ///< Of the list's height.
constexpr int SWIPES_EACH_WAY = 30;

} // namespace

// The choice holds a view of the name, not a copy, so the characters have to outlive it.
MenuHand::Choice MenuHand::Named(std::string_view name)
{
    return [name](const UiBlock& button) { return button.GetObject().Name == name; };
}

void MenuHand::Tap(std::string_view what)
{
    _driver.WaitForStillScreen();
    _driver.Tap(Screen::Locate(what));
    _driver.Wait(AFTER_A_TAP);
}

bool MenuHand::TryTap(const Choice& isWanted)
{
    for (const Ref<UiBlock>& button : UiQueries::TappableBlocks()) {
        if (isWanted(*button)) {
            _driver.Tap(UiQueries::VisibleRect(*button).Center());
            _driver.Wait(AFTER_A_TAP);
            return true;
        }
    }
    return false;
}

void MenuHand::TapInList(std::string_view list, const Choice& isWanted)
{
    // First one way, then back through the start and beyond, since the list may stand anywhere
    // when the search begins.
    for (const float direction : {1.0f, -1.0f}) {
        for (int swipe = 0; swipe < SWIPES_EACH_WAY; ++swipe) {
            if (TryTap(isWanted)) {
                return;
            }
            Swipe(list, direction);
        }
    }
    throw StepFailure(Format("the wanted button is nowhere in {}{}", list, Screen::Describe()));
}

// Each round claims one panel at most, then waits again, because a claim can bring up another. Two
// panels therefore take three rounds, the last of which finds nothing and answers 2. Even with no
// panel at all the call costs the first wait.
int MenuHand::ClaimPanels()
{
    // A claim comes up only once the rewards it pays have been shown.
    const auto isClaimComing = [] {
        return std::ranges::any_of(SceneObject::FindAll<UiBlock>(), [](const Ref<UiBlock>& block) {
            // The button is active but has no visible area yet: it is still on its way.
            return block->GetObject().Name == "ClaimRewards" && block->IsActiveAndEnabled() &&
                   UiQueries::VisibleRect(*block).IsEmpty();
        });
    };
    int claimed = 0;
    for (;;) {
        _driver.Wait(PANEL_OPENING);
        _driver.WaitUntil([&] { return !isClaimComing(); }, PANEL_OPENING);
        if (!TryTap("ClaimLevelUp") && !TryTap("ClaimRewards")) {
            return claimed;
        }
        ++claimed;
    }
}

void MenuHand::Swipe(std::string_view list, float direction)
{
    for (const Ref<UiBlock>& block : SceneObject::FindAll<UiBlock>()) {
        if (block->GetObject().Name == list) {
            const Rect view = UiQueries::VisibleRect(*block);
            // For a list 400 high this is 100 up or down, so the drag runs 200 through the centre,
            // half the height, and neighbouring views overlap.
            const Vector2 halfWay{0.0f, direction * view.Size().Y * SWIPE_SHARE / 2.0f};
            _driver.Drag(view.Center() - halfWay, view.Center() + halfWay, SWIPE_TIME);
            return _driver.Wait(AFTER_A_TAP);
        }
    }
    throw StepFailure(Format("there is no list named {}{}", list, Screen::Describe()));
}

} // namespace Drive
