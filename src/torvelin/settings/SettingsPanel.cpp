/*
 * Connects the panel's rows with the save store: the controller collects them in Created and loads
 * them at the start, and a toggle row writes itself back on every flip.
 */
#include "torvelin/settings/SettingsPanel.h"

#include "engine/save/SaveStore.h"
#include "engine/services/PublishingSdk.h"
#include "torvelin/buttons/TorvelinToggle.h"

using namespace Engine;

namespace Torvelin {

void SettingsRowToggle::Load() { ToggleController->Set(SaveStore::Load(SaveKey, true)); }

void SettingsRowToggle::Save() { SaveStore::Save(SaveKey, ToggleController->IsOn()); }

void SettingsRowToggle::Toggle()
{
    ToggleController->Toggle();
    Save();
}

// Collected once, so LoadAll does not reach a row added later.
void SettingsPanelController::Created() { _rows = GetComponentsInChildren<SettingsRow>(Inactive::Include); }

void SettingsPanelController::OpenPrivacySettings() { PublishingSdk::Current().OpenPrivacyScreen(); }

void SettingsPanelController::LoadAll()
{
    for (const Ref<SettingsRow>& row : _rows) {
        row->Load();
    }
}

} // namespace Torvelin
