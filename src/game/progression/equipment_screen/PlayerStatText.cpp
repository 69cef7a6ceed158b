/*
 * Writes a player stat into the text block on the same object, on enabling and at each stats
 * event.
 */
#include "game/progression/equipment_screen/PlayerStatText.h"

#include "engine/ui/TextBlock.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/GameRefValues.h"

using namespace Engine;

namespace Game {

void PlayerStatText::Enabled()
{
    // Fetched before UpdateText, which writes through it.
    _text = GetComponent<TextBlock>();
    Require(StatsRef, "player stats").Value()->OnStatsChanged.Connect(*this, &PlayerStatText::UpdateText);
    UpdateText();
}

void PlayerStatText::Disabled()
{
    // The reference may hold no controller by now; then the disconnect is skipped.
    if (const Ref<PlayerStatController> stats = Require(StatsRef, "player stats").Value()) {
        stats->OnStatsChanged.Disconnect(*this);
    }
}

void PlayerStatText::UpdateText()
{
    _text->SetText(FormatFixed(StatsRef->Value()->CurrentStats->GetStatValue(Type), DecimalPlaces));
}

} // namespace Game
