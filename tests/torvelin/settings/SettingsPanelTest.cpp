/*
 * Switches one setting off and checks that the choice outlasts a relaunch, while the default is on
 * and is not written to the save.
 */
#include "torvelin/settings/SettingsPanel.h"

#include "engine/save/SaveStore.h"
#include "engine/ui/UiBlock.h"
#include "support/EngineTest.h"
#include "torvelin/buttons/TorvelinToggle.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class SettingsPanelTest : public Testing::EngineTest {
protected:
    SettingsRowToggle& StartWithClosedPanel()
    {
        const auto& controller = Make<SettingsPanelController>([](SettingsPanelController& c) {
            c.Panel = c.GetObject().AddChild("Panel");
            c.Panel->Add<UiBlock>();
            auto& row = c.Panel->Add<SettingsRowToggle>();
            row.SaveKey = "MusicOn";
            row.ToggleController = c.Panel->Add<TorvelinToggle>();
            // The panel is closed before a frame has been stepped, so the row has to load its
            // setting without the panel ever being opened.
            c.SetPanelActive(false);
        });
        Step();
        return *controller.Panel->GetComponent<SettingsRowToggle>();
    }
};

TEST_F(SettingsPanelTest, ASettingIsOnAndUnsavedUntilThePlayerChangesIt)
{
    auto& row = StartWithClosedPanel();
    EXPECT_TRUE(row.ToggleController->IsOn());
    EXPECT_FALSE(SaveStore::Exists("MusicOn"));

    row.Toggle();
    Relaunch();

    // Built anew after the relaunch, the row can take its state only from the save.
    EXPECT_FALSE(StartWithClosedPanel().ToggleController->IsOn());
}

} // namespace
