/*
 * Turns the character's level modifier into a level from the current chapter's range, and gives it
 * to the brain and the info bar.
 */
#include "game/bots/loadout/BotDeciders.h"

#include "game/bots/brain/BotBrain.h"
#include "game/bots/loadout/ChapterDifficulties.h"
#include "game/menus/widgets/ActorInfoBar.h"

#include <algorithm>

using namespace Engine;

namespace Game {

void BotXpLevelDecider::SetBotLevel() const
{
    const float strength =
        Require(Brain->Character().EquipmentModifierData, "equipment modifiers").GetLevelModifierNormalizedValue();
    const auto& details = Require(ChapterDifficulties, "chapter difficulties").GetCurrentChapterDetails();
    // In a range of 10 to 20, a strength of 0.5 gives level 15.
    Brain->BotLevel = std::clamp(details.AiXpLevelRange.At(strength), 1, MAX_LEVEL);
    InfoBar->SetLevel(Brain->BotLevel);
}

} // namespace Game
