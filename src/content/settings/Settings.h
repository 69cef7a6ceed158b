#pragma once

#include "content/ui/Builder.h"

namespace Torvelin {
class SettingsPanelController;
}

namespace Content {

/// The vibration service, following the saved setting from the start. For the first scene only.
void AddHapticsService();
/// The hidden settings popup: sound, music, vibration and privacy.
Torvelin::SettingsPanelController& AddSettingsPanel(const Ui::Builder& popups);

} // namespace Content
