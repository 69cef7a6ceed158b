#pragma once

#include "engine/core/Ref.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

class EquipmentDataSo;

/// Who killed whom, and with what.
struct KillInfo {
    Engine::Ref<Torvelin::HealthCore> Killer;
    Engine::Ref<Torvelin::HealthCore> Victim;
    EquipmentDataSo* KillerWeapon = nullptr;
};

} // namespace Game
