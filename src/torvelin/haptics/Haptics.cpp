/*
 * Passes presets to the current back end and curves to HapticCurvePlayer, and drops both while
 * haptics are switched off.
 */
#include "torvelin/haptics/Haptics.h"

#include "torvelin/haptics/HapticCurves.h"

namespace Torvelin {

void Haptics::Trigger(HapticPreset preset)
{
    if (IsActive()) {
        Engine::Require(CurrentWrapper->get(), "the haptics back end").PlayPreset(preset);
    }
}

void Haptics::PlayCurve(const HapticCurve& curve)
{
    if (IsActive()) {
        HapticCurvePlayer::PlayCurve(curve);
    }
}

} // namespace Torvelin
