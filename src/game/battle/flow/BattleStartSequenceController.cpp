/*
 * Counts CurrentCountdownTime down to 0 by one a second, then raises BattleStart.
 */
#include "game/battle/flow/BattleStartSequenceController.h"

#include "engine/save/SaveStore.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

void BattleStartSequenceController::Started()
{
    Require(CurrentCountdownTime, "CurrentCountdownTime").SetValue(CountdownTime);
    StartRoutine(CountDown());
    SaveStore::Save(COMING_FROM_BATTLE_SAVE_KEY, true);
}

Routine BattleStartSequenceController::CountDown()
{
    // The extra second for the first number. From 3, the value becomes 2 after two seconds and 0
    // after four, when the battle starts.
    co_await Seconds(1.0f);
    while (CurrentCountdownTime->Value() > 0) {
        co_await Seconds(1.0f);
        CurrentCountdownTime->MathSubtract(1);
    }
    Require(BattleStart, "BattleStart").Raise(this);
}

} // namespace Game
