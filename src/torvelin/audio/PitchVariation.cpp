/*
 * Works out the pitch for the next play in VaryPitch, while Update times the return to the pitch
 * noted at the start.
 */
#include "torvelin/audio/PitchVariation.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace Torvelin {

using namespace Engine;

void PitchVariation::Started() { _originalPitch = Pitch; }

void PitchVariation::VaryPitch()
{
    if (RandomizePitch) {
        Pitch = Random::Range(PitchMinMax.X, PitchMinMax.Y);
    }
    if (IncreasingPitch) {
        // With both flags set, the rise is added to the pitch just drawn: 1.05 plus 0.1 under a
        // maximum of 1.1 gives 1.1.
        Pitch = std::min(Pitch + PitchIncreasePerPlay, MaxPitch);
        // A rising play restarts the cooldown, so the climb lasts as long as plays follow each
        // other quickly enough.
        _pitchTimer = 0.0f;
    }
}

void PitchVariation::Update()
{
    _pitchTimer += Time::Delta();
    if (_pitchTimer >= PitchResetCooldown) {
        _pitchTimer = 0.0f;
        Pitch = _originalPitch;
    }
}

} // namespace Torvelin
