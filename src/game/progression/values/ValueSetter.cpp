#include "game/progression/values/ValueSetter.h"

#include "engine/scene/Scenes.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

template <class Kind, class Value>
void WriteIf(RefValue* reference, const Value& value)
{
    if (auto* match = dynamic_cast<Kind*>(reference)) {
        match->SetValue(value);
    }
}

} // namespace

void ValueSetter::Created() { Reach(SetTime::OnCreated); }

void ValueSetter::Enabled()
{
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

void ValueSetter::SetValue()
{
    WriteIf<IntRef>(Reference, IntValue);
    WriteIf<StoreCrateDataRef>(Reference, StoreCrateDataValue);
    WriteIf<PlayerStatControllerRef>(Reference, PlayerStatControllerValue);
    WriteIf<UpgradeTokenHolderRef>(Reference, UpgradeTokenHolderValue);
    WriteIf<ResourceInventoryRef>(Reference, ResourceInventoryValue);
    WriteIf<FloatRef>(Reference, FloatValue);
    WriteIf<Float01Ref>(Reference, Float01Value);
    WriteIf<BoolRef>(Reference, BoolValue);
    WriteIf<Vector2Ref>(Reference, Vector2Value);
    WriteIf<Vector3Ref>(Reference, Vector3Value);
    WriteIf<TransformRef>(Reference, TransformValue);
    if (auto* slots = dynamic_cast<EquipmentSlotListRef*>(Reference)) {
        slots->AddRangeToList(EquipmentSlotListValue);
    }
}

} // namespace Game
