/*
 * Answers for one perk's state by asking the library, which holds the progress; Load must first
 * have given the perk its index, column and library.
 */
#include "game/progression/skill_tower/SkillTowerData.h"

#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/xp/PlayerXpController.h"

using namespace Engine;

namespace Game {

void SkillTowerPerkData::Load(int index, SkillTowerType type, SkillTowerLibrary& library)
{
    Index = index;
    Type = type;
    Library = &library;
}

bool SkillTowerPerkData::IsPurchased() const { return Require(Library, "skill tower").IsPerkPurchased(Index, Type); }

bool SkillTowerPerkData::IsLevelReached() const { return PlayerXpController::Instance()->Level() >= UnlockLevel; }

bool SkillTowerPerkData::CanUnlock() const
{
    // In a column bought to the end the next index stays on the last perk, so IsPurchased has to
    // rule that one out.
    return IsLevelReached() && !IsPurchased() && Library->GetNextBuyablePerkIndex(Type) == Index;
}

void SkillTowerPerkData::Unlock() const { Require(Library, "skill tower").BuyPerk(Index, Type); }

} // namespace Game
