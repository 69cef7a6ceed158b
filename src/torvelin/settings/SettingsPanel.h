#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

class TorvelinToggle;

/// Base of a row of the settings panel, bound to one saved setting.
class SettingsRow : public Engine::Component {
public:
    std::string SaveKey;

    virtual void Load() = 0;
    virtual void Save() = 0;
};

/// An on/off setting; on until the player changes it.
class SettingsRowToggle final : public SettingsRow {
public:
    Engine::Ref<TorvelinToggle> ToggleController;

    void Load() override;
    void Save() override;
    /// Flips the toggle and saves.
    void Toggle();
};

/// Opens and closes the settings panel, and loads every row below it, hidden or not, when it starts.
class SettingsPanelController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Panel;

    void SetPanelActive(bool value) { Panel->SetActive(value); }
    void OpenPrivacySettings();
    void LoadAll();

private:
    void Created() override;
    void Started() override { LoadAll(); }

    std::vector<Engine::Ref<SettingsRow>> _rows;
};

} // namespace Torvelin
