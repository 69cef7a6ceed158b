/*
 * Collects everything the menu has to give and counts the claims. Each feature has a helper that
 * opens its panel, taps the claim buttons until none is within reach, and closes the panel again,
 * so that the next helper starts from a clear menu. ClaimEverything runs them in order and skips
 * the features that are locked.
 */
#include "content/chapters/Chapters.h"
#include "drive/Screen.h"
#include "drive/career/Errands.h"
#include "drive/career/MenuHand.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

using Content::Chapters;

namespace Drive {

namespace {

// Reward panels are cleared after each tap, as they could cover the next button. They do not
// count: three chests that each bring up a panel make 3, not 6.
int ClaimEach(MenuHand& hand, std::string_view button)
{
    int claimed = 0;
    while (hand.TryTap(button)) {
        ++claimed;
        hand.ClaimPanels();
    }
    return claimed;
}

int ClaimDailyReward(MenuHand& hand)
{
    hand.Tap("OpenDailyReward");
    // Read before the claim, since the answer is also what gets counted; the panel is closed
    // either way.
    const bool isReady = Screen::Shows("Today's reward is ready!");
    if (isReady) {
        hand.Tap("Claim");
    }
    hand.Tap("CloseDailyReward");
    return isReady ? 1 : 0;
}

int ClaimMining(MenuHand& hand)
{
    hand.Tap("OpenMining");
    const int claimed = ClaimEach(hand, "ClaimMining");
    // A claim closes the panel by itself.
    hand.TryTap("CloseMining");
    return claimed;
}

int ClaimMissions(MenuHand& hand)
{
    int claimed = 0;
    hand.Tap("OpenMissions");
    for (const char* tab : {"DailyMissions", "WeeklyMissions"}) {
        hand.Tap(tab);
        claimed += ClaimEach(hand, "ClaimMission");
        // After the tab's missions, so that a chest which their claims have filled is taken on the
        // same visit.
        claimed += ClaimEach(hand, "ClaimBadgeChest");
    }
    hand.Tap("CloseMissions");
    return claimed;
}

} // namespace

int ClaimEverything(MenuHand& hand)
{
    int claimed = hand.ClaimPanels();
    hand.Tap("BattleTab");
    // First, since a chapter's last chest unlocks the others.
    claimed += ClaimEach(hand, "ClaimChest");
    claimed += Chapters().DailyReward->IsUnlocked ? ClaimDailyReward(hand) : 0;
    claimed += Chapters().Mining->IsUnlocked ? ClaimMining(hand) : 0;
    claimed += Chapters().Missions->IsUnlocked ? ClaimMissions(hand) : 0;
    return claimed;
}

} // namespace Drive
