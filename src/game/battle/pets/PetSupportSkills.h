#pragma once

#include "game/battle/pets/PetSkillCore.h"

#include <memory>

namespace Engine {
class ParticleSystem;
}

namespace Torvelin {
class HealthCore;
}

namespace Game {

class StatControllerCore;

struct StatModifier;

/// Heals the owner while it is hurt.
class PetHealSkill final : public PetSkillCore {
public:
    float HealAmount = 0.25f; ///< A share of the owner's maximum health.
    Engine::Ref<Engine::ParticleSystem> HealParticle;
    Engine::Ref<Engine::Transform> ModelRoot;

private:
    void Created() override;
    bool Execute() override;

    Engine::Ref<Torvelin::HealthCore> _actor;
};

/// Gives the owner a timed stat modifier.
class PetActorModifierSkill final : public PetSkillCore {
public:
    std::shared_ptr<StatModifier> Modifier;
    Engine::Ref<Engine::ParticleSystem> SpeedParticle; ///< Plays for as long as the modifier lasts.

private:
    void Created() override;
    bool Execute() override;

    Engine::Ref<StatControllerCore> _stats;
};

} // namespace Game
