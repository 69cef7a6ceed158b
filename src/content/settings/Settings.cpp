/*
 * Builds the settings popup and the vibration service, which meet in one shared flag and one save
 * key. A row's toggle shows a flag, and its click goes to a component that knows the save key. The
 * service listens to the vibration flag, so it follows the switch without knowing the panel.
 */
#include "content/settings/Settings.h"

#include "content/audio/Sounds.h"
#include "content/ui/Icons.h"
#include "content/ui/Popup.h"
#include "content/wiring/Wiring.h"
#include "engine/core/Static.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Application.h"
#include "torvelin/audio/AudioSettingsTracker.h"
#include "torvelin/buttons/TorvelinToggle.h"
#include "torvelin/haptics/HapticsInitializer.h"
#include "torvelin/settings/SettingsPanel.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

// Used by both the service and the vibration row. With two different keys, the service would start
// from another value than the one the row saves.
constexpr const char* HAPTICS_SAVE_KEY = "HapticsOn";

struct SettingValues {
    BoolRef* IsHapticsOn = NewAsset<BoolRef>("IsHapticsOn", true);
};

Static<SettingValues> values;

void AddToggleRow(const Ui::Builder& list, const Icons::Picture& icon, const char* caption, const char* saveKey,
                  BoolRef* flag)
{
    // The icon's name also names the row and its toggle, so two rows in a list need different
    // icons to be told apart.
    const std::string& name = icon.Name;
    const auto row = list.Well(Format("{}Row", name)).Height(170).AsRow().Padding(Insets::Symmetric(36, 0));
    row.Icon(icon, 104);
    row.Label(caption, Theme().HeadingFont).Width(Ui::FILL).TextAlign(Align::Left);
    const auto toggle = row.Toggle(name, flag);

    auto& setting = row.Add<SettingsRowToggle>();
    setting.SaveKey = saveKey;
    setting.ToggleController = toggle;
    toggle.OnClick(setting, &SettingsRowToggle::Toggle);
}

} // namespace

void AddHapticsService()
{
    SceneObject& object = SceneObject::Create("HapticsInitializer");
    auto& haptics = object.Add<HapticsInitializer>();
    haptics.IsHapticsOn = values->IsHapticsOn;
    // Connected before the saved value is loaded below, so that a saved "off" reaches the service.
    // With nothing saved, the load gives true, the same as the flag's first value.
    OnChange(object, values->IsHapticsOn).Connect(haptics, &HapticsInitializer::UpdateHapticsOn);
    // The settings panel loads it too, but the tutorial can come before any menu.
    OnMoment(object, ExecutionTime::Started).Connect(object, [] {
        values->IsHapticsOn->SetValue(SaveStore::Load(HAPTICS_SAVE_KEY, true));
    });
}

SettingsPanelController& AddSettingsPanel(const Ui::Builder& popups)
{
    const auto holder = popups.Group("SettingsPanel");
    const auto popup = Ui::Popup::AddUnwired(holder, "Settings", "Settings");
    // The controller sits on the holder and switches the popup's root beneath it, so it is not
    // switched off together with the panel.
    auto& controller = holder.Add<SettingsPanelController>();
    controller.Panel = popup.Root;
    // The popup comes unwired, so its close button has to be connected here.
    popup.Close.OnClick([&controller] { controller.SetPanelActive(false); });

    // The sound and music flags belong to Sounds(), while the vibration flag is this code's own.
    AddToggleRow(popup.Body, Icons::Sound, "Sound effects", AudioSettingsTracker::SFX_SAVE_KEY, Sounds().IsSfxEnabled);
    AddToggleRow(popup.Body, Icons::Music, "Music", AudioSettingsTracker::MUSIC_SAVE_KEY, Sounds().IsMusicEnabled);
    AddToggleRow(popup.Body, Icons::Vibration, "Vibration", HAPTICS_SAVE_KEY, values->IsHapticsOn);

    const auto privacy = popup.Body.Button("Privacy").Width(520).Margin({.Top = Theme().Gap});
    privacy.Icon(Icons::Shield, 84);
    privacy.Label("Privacy", Theme().HeadingFont);
    privacy.OnClick(controller, &SettingsPanelController::OpenPrivacySettings);

    popup.Body.Label("Version " + Application::Current().Version(), Theme().SmallFont).Tint(Theme().MutedText);
    return controller;
}

} // namespace Content
