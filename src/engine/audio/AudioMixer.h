#pragma once

#include "engine/assets/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// At this volume and below nothing is heard at all.
inline constexpr float SILENT_DECIBELS = -80.0f;

/// The factor on a signal's amplitude; exactly 0 from SILENT_DECIBELS down.
float DecibelsToGain(float decibels);

/// One fader, shared by every source that is routed to it.
class AudioMixerGroup final : public Asset {
public:
    float Decibels = 0.0f;
    /// The name the mixer exposes `Decibels` under.
    std::string VolumeParameter;
};

/// A set of groups whose volumes are set by parameter name.
class AudioMixer final : public Asset {
public:
    std::vector<AudioMixerGroup*> Groups;

    /// False when no group exposes that parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    AudioMixerGroup* FindGroup(std::string_view parameter) const;
};

} // namespace Engine
