#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {

class HealthCore;
class TorvelinProgressBar;

/// Shows one health as a number and a three-layer bar whose delayed layers mark recent damage or healing.
class HealthBar final : public Engine::Component {
public:
    Engine::Ref<HealthCore> HealthController;
    Engine::Ref<Engine::TextBlock> HealthText;
    Engine::Ref<Engine::SceneObject> BarsParent; ///< Hidden once the health has run out.
    Engine::Ref<TorvelinProgressBar> CurrentHealthBar;
    Engine::Ref<TorvelinProgressBar> DamageDelayedBar; ///< Trails a loss.
    Engine::Ref<TorvelinProgressBar> HealDelayedBar;   ///< Leads a gain.

    void UpdateHealth();
    void OnReset();

private:
    void Enabled() override;
    void Started() override { UpdateHealth(); }
    void Disabled() override;

    void StartDelayedDamage();
    void StartDelayedHeal();
    void TweenBar(TorvelinProgressBar& bar);
    void TweenText();
    void KillTween();
    void ShowNumber(float health);

    int _currentHealth = 0; ///< The number shown.
    bool _isTweening = false;
};

} // namespace Torvelin
