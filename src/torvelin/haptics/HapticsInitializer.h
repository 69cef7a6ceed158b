#pragma once

#include "torvelin/haptics/Haptics.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {

class BoolRef;

/// Gives Haptics its back end and the player's setting, and keeps the curve player's time.
class HapticsInitializer final : public TorvelinSingletonPersistent<HapticsInitializer> {
public:
    BoolRef* IsHapticsOn = nullptr;

    /// Applies the setting. Haptics stay silent until wiring has called this.
    void UpdateHapticsOn();

private:
    void Started() override;
    void Update() override;

    std::shared_ptr<IHapticsWrapper> _currentWrapper;
};

/// Plays one preset when wiring asks.
class HapticPresetTrigger final : public Engine::Component {
public:
    HapticPreset Preset = HapticPreset::LightImpact;

    void Trigger() { Haptics::Trigger(Preset); }
};

} // namespace Torvelin
