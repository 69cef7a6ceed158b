/*
 * Times a pet skill's attempts and plays its sound when one succeeds.
 */
#include "game/battle/pets/PetSkillCore.h"

#include "engine/scene/Time.h"
#include "torvelin/audio/SfxPlayer.h"

namespace Game {

using namespace Engine;

// Lies in the future: started at 10 with a cooldown of 1, the first attempt comes at 12.
void PetSkillCore::Started() { _lastSkillTime = Time::Now() + Cooldown; }

void PetSkillCore::TickTimer()
{
    if (Time::Now() - _lastSkillTime >= Cooldown) {
        // An attempt that finds nothing to do costs a full cooldown too.
        _lastSkillTime = Time::Now();
        UseSkill();
    }
}

void PetSkillCore::UseSkill()
{
    if (Execute() && ExecuteSfxPlayer) {
        ExecuteSfxPlayer->Play();
    }
}

} // namespace Game
