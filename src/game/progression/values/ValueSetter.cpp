/*
 * Each lifecycle hook reports its moment to Reach, which writes only if SetOn names that moment.
 * SetValue then tries the kinds of shared value one after another and writes the field that
 * belongs to the first match.
 */
#include "game/progression/values/ValueSetter.h"

#include "engine/scene/Scenes.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

/// True when `reference` is of that kind, and then written.
template <class Kind, class Value>
bool WriteIf(RefValue* reference, const Value& value)
{
    // A null reference casts to null, so nothing is written and the result is false.
    auto* match = dynamic_cast<Kind*>(reference);
    if (match) {
        match->SetValue(value);
    }
    return match != nullptr;
}

bool AppendIf(RefValue* reference, const std::vector<Ref<EquipmentSlot>>& slots)
{
    auto* match = dynamic_cast<EquipmentSlotListRef*>(reference);
    if (match) {
        // Unlike the other kinds this adds to what the list holds, so every run appends the slots
        // once more.
        match->AddRangeToList(slots);
    }
    return match != nullptr;
}

} // namespace

void ValueSetter::Created() { Reach(SetTime::OnCreated); }

void ValueSetter::Enabled()
{
    // Connected only while enabled, so a scene that loads while this is disabled writes nothing.
    Scenes::OnLoaded().Connect(*this, [this] { Reach(SetTime::OnSceneLoaded); });
    Reach(SetTime::OnEnabled);
}

void ValueSetter::Started() { Reach(SetTime::OnStarted); }

void ValueSetter::Disabled() { Scenes::OnLoaded().Disconnect(*this); }

void ValueSetter::Reach(SetTime moment)
{
    if (SetOn == moment) {
        SetValue();
    }
}

// The helpers return whether the kind matched, and || stops at the first true. A FloatRef, for
// example, is reached after six other kinds have been tried.
void ValueSetter::SetValue()
{
    // The first kind that matches decides, so a kind derived from another is written once.
    WriteIf<IntRef>(Reference, IntValue) || WriteIf<StoreCrateDataRef>(Reference, StoreCrateDataValue) ||
        WriteIf<PlayerStatControllerRef>(Reference, PlayerStatControllerValue) ||
        AppendIf(Reference, EquipmentSlotListValue) ||
        WriteIf<UpgradeTokenHolderRef>(Reference, UpgradeTokenHolderValue) ||
        WriteIf<ResourceInventoryRef>(Reference, ResourceInventoryValue) || WriteIf<FloatRef>(Reference, FloatValue) ||
        WriteIf<Float01Ref>(Reference, Float01Value) || WriteIf<BoolRef>(Reference, BoolValue) ||
        WriteIf<Vector2Ref>(Reference, Vector2Value) || WriteIf<Vector3Ref>(Reference, Vector3Value) ||
        WriteIf<TransformRef>(Reference, TransformValue);
}

} // namespace Game
