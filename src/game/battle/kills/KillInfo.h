#pragma once

#include "engine/core/Ref.h"

namespace Game {

class ActorHealth;
class EquipmentDataSo;

/// Who killed whom, and with what.
struct KillInfo {
    Engine::Ref<ActorHealth> Killer;
    Engine::Ref<ActorHealth> Victim;
    EquipmentDataSo* KillerWeapon = nullptr;
};

} // namespace Game
