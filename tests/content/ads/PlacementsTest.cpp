/*
 * Opens four screens with video buttons one after another in the running game and expects that no
 * placement name belongs to two enabled buttons at once.
 */
#include "content/GameTest.h"
#include "engine/core/Format.h"
#include "game/menus/ads/AdButtons.h"

#include <map>

using namespace Engine;
using namespace Game;

namespace {

class Placements : public Testing::GameTest {
protected:
    /// The enabled video buttons that a confirmation of one placement would pay, by placement, where there are two.
    static std::string Shared()
    {
        std::map<std::string, int> buttons;
        for (const auto& button : SceneObject::FindAll<TorvelinRewardedButton>()) {
            if (button->IsActiveAndEnabled()) {
                ++buttons[button->PlacementName()];
            }
        }
        // Stays empty when all names differ; two enabled buttons of a placement P give "P x2 ", so
        // a failure prints which name is shared.
        std::string shared;
        for (const auto& [placement, count] : buttons) {
            shared += count > 1 ? Format("{} x{} ", placement, count) : "";
        }
        return shared;
    }
};

TEST_F(Placements, NoTwoVideoButtonsOnScreenTogetherShareOne)
{
    ASSERT_TRUE(Play("set-save CurrentChapter 4\n set-save OfflineSeconds 7200\n wait-scene MainMenu\n wait 1"));
    const std::pair<const char*, const char*> screens[] = {
        {"store", "tap StoreTab\n wait 1\n tap GoToGems\n wait 1\n tap GoToCoins\n wait 1.5"},
        {"missions", "tap BattleTab\n wait 1\n tap OpenMissions\n wait 1"},
        {"mining", "tap CloseMissions\n wait 0.5\n tap OpenMining\n wait 1\n expect Claim x2"},
        {"quick mine", "tap OpenQuickMine\n wait 1\n expect (2) WATCH"},
    };
    // The order matters: a script goes on from the screen that the one before it left open, as
    // "mining" first closes the missions panel.
    for (const auto& [screen, script] : screens) {
        ASSERT_TRUE(Play(script)) << screen;
        EXPECT_EQ(Shared(), "") << screen;
    }
}

} // namespace
