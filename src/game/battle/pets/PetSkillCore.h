#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

class EquipmentDataSo;

/// Base of what a pet does for its owner: one attempt every cooldown, the first after two.
/// A skill finds its owner when it is created, since the pet leaves the owner's hierarchy as it starts.
class PetSkillCore : public Engine::Component {
public:
    EquipmentDataSo* PetData = nullptr;
    float Cooldown = 1.0f;                             ///< Seconds of game time.
    Engine::Ref<Torvelin::SfxPlayer> ExecuteSfxPlayer; ///< Optional.

    void TickTimer();
    void UseSkill();

protected:
    /// Answers whether the skill had anything to do.
    virtual bool Execute() = 0;

private:
    void Started() override;
    void Update() override { TickTimer(); }

    float _lastSkillTime = 0.0f;
};

} // namespace Game
