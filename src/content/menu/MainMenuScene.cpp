#include "content/menu/MainMenuScene.h"

#include "content/audio/Sounds.h"
#include "content/menu/TopBar.h"
#include "content/scenes/SceneBasics.h"
#include "content/settings/Settings.h"
#include "engine/render/Camera.h"
#include "torvelin/settings/SettingsPanel.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

void BuildMainMenuScene()
{
    AddAudioListener(AddSceneBasics().GetObject());
    AddWallet();
    AddMusic(Sounds().MenuTune);

    const auto screen = Ui::Builder::Screen("Menu");
    screen.Backdrop();
    const TopBar topBar = AddTopBar(screen);

    const auto popups = Ui::Builder::Screen("Popups", ScreenOrder::POPUPS);
    SettingsPanelController& settings = AddSettingsPanel(popups);
    topBar.Settings.OnClick([&settings] { settings.SetPanelActive(true); });
}

} // namespace Content
