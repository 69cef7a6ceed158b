/*
 * Installs the Android back end when the component starts, and feeds the curve player real time at
 * every update.
 */
#include "torvelin/haptics/HapticsInitializer.h"

#include "engine/scene/Time.h"
#include "torvelin/haptics/HapticCurves.h"
#include "torvelin/haptics/HapticsAndroidWrapper.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void HapticsInitializer::Started()
{
    _currentWrapper = std::make_shared<HapticsAndroidWrapper>();
    *Haptics::CurrentWrapper = _currentWrapper;
    // The wrapper is already published at this point, so if this throws, a later preset still
    // finds it and tries to initialise again.
    _currentWrapper->CreateEngine();
}

void HapticsInitializer::Update() { HapticCurvePlayer::TickTimer(Time::RealDelta()); }

void HapticsInitializer::UpdateHapticsOn() { Haptics::SetActive(Require(IsHapticsOn, "IsHapticsOn").Value()); }

} // namespace Torvelin
