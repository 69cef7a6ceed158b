/*
 * Converts decibels to amplitude, and reads or sets a group's volume by way of its parameter name.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10.
float DecibelsToGain(float decibels) { return decibels > SILENT_DECIBELS ? std::pow(10.0f, decibels / 20.0f) : 0.0f; }

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    AudioMixerGroup* group = FindGroup(parameter);
    if (group == nullptr) {
        return false;
    }
    group->Decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const AudioMixerGroup* group = FindGroup(parameter);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

// The first match wins if two groups share a name. `Groups` must hold no null, since the search
// reads each name.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view parameter) const
{
    const auto found = std::ranges::find(Groups, parameter, &AudioMixerGroup::VolumeParameter);
    return found == Groups.end() ? nullptr : *found;
}

} // namespace Engine
