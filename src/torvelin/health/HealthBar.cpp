/*
 * Animates health changes on layered bars and a number. Each change sets one layer at once and
 * lets another catch up after a short delay, while the number counts along. A change that arrives
 * midway kills the running tweens and starts again from what the main bar shows. The number's
 * tween also closes the animation, and hides the bars if the health has run out.
 */
#include "torvelin/health/HealthBar.h"

#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/health/HealthCore.h"

using namespace Engine;

namespace Torvelin {

namespace {

// The bar and the number share both values, so they finish together, 0.3 s after the change.
constexpr float CHANGE_DELAY = 0.15f;
constexpr float CHANGE_SECONDS = 0.15f;

} // namespace

void HealthBar::Enabled()
{
    HealthController->OnHealthChanged.Connect(*this, &HealthBar::UpdateHealth);
    HealthController->OnReset.Connect(*this, &HealthBar::OnReset);
    // Rounded up, so a remaining 0.4 still reads as 1.
    _currentHealth = CeilToInt(HealthController->CurrentHealth());
}

void HealthBar::Disabled()
{
    if (HealthController) {
        HealthController->OnHealthChanged.Disconnect(*this);
        HealthController->OnReset.Disconnect(*this);
    }
}

void HealthBar::UpdateHealth()
{
    // In the middle of an animation the shown number tells nothing, so the main bar decides.
    const bool hasHealed = _isTweening ? HealthController->HealthPercentage() > CurrentHealthBar->Progress()
                                       : HealthController->CurrentHealth() > static_cast<float>(_currentHealth);
    if (_isTweening) {
        // The direction has to be settled before this call, which overwrites both the shown number
        // and the flag it is judged by. The text jumps to the new health here, so after an
        // interruption only the bar still moves visibly.
        KillTween();
    }
    _isTweening = true;
    if (hasHealed) {
        StartDelayedHeal();
    } else {
        StartDelayedDamage();
    }
    TweenText();
}

void HealthBar::OnReset()
{
    // ResetHealth announces the refill before it fires OnReset, so a tween may just have started.
    // It has to go first, or it would write over the fills set below.
    KillTween();
    CurrentHealthBar->SetProgress(1.0f);
    DamageDelayedBar->SetProgress(0.0f);
    HealDelayedBar->SetProgress(0.0f);
    BarsParent->SetActive(true);
}

void HealthBar::StartDelayedDamage()
{
    // The old fill is copied before the main bar drops. A fall from 100 to 70 out of 100 puts this
    // layer at 1.0 and the main bar at 0.7, and then this layer shrinks to 0.7.
    DamageDelayedBar->SetProgress(CurrentHealthBar->Progress());
    CurrentHealthBar->SetProgress(HealthController->HealthPercentage());
    HealDelayedBar->SetProgress(0.0f);
    TweenBar(*DamageDelayedBar);
}

void HealthBar::StartDelayedHeal()
{
    // A rise from 0.4 to 0.6 puts this layer at 0.6 at once, and the main bar then fills up to it
    // from 0.4.
    HealDelayedBar->SetProgress(HealthController->HealthPercentage());
    DamageDelayedBar->SetProgress(0.0f);
    TweenBar(*CurrentHealthBar);
}

void HealthBar::TweenBar(TorvelinProgressBar& bar)
{
    const auto fill = [&bar](float progress) { bar.SetProgress(progress); };
    Tweens::Value(*this, bar.Progress(), HealthController->HealthPercentage(), CHANGE_SECONDS, fill)
        .SetDelay(CHANGE_DELAY)
        .SetOwner(bar);
}

void HealthBar::TweenText()
{
    const float target = std::ceil(HealthController->CurrentHealth());
    const auto count = [this](float health) { ShowNumber(health); };
    Tweens::Value(*this, static_cast<float>(_currentHealth), target, CHANGE_SECONDS, count)
        .SetDelay(CHANGE_DELAY)
        .SetOwner(*HealthController)
        .OnComplete([this] {
            // The bar's tween has no completion handler, so this one ends the animation for both.
            _isTweening = false;
            // Tested only at the end, so the last loss is seen to drain before the bars vanish.
            if (HealthController->IsDead()) {
                BarsParent->SetActive(false);
            }
        });
}

void HealthBar::KillTween()
{
    ShowNumber(HealthController->CurrentHealth());
    Tweens::Kill(*this);
    _isTweening = false;
}

void HealthBar::ShowNumber(float health)
{
    // Tweened values have fractions: 41.2 is stored and shown as 42.
    _currentHealth = CeilToInt(health);
    HealthText->SetText(std::to_string(_currentHealth));
}

} // namespace Torvelin
