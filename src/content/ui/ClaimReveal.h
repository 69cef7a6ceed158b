#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {
class TorvelinButton;
}

namespace Content::Ui {

/// Keeps a claim out of sight and out of reach until what it pays is on screen. Each time its panel opens, its button
/// shrinks to nothing and takes no clicks, until Reveal grows it in: after RevealAfter, or when the panel calls it.
class ClaimReveal final : public Engine::Component {
public:
    static constexpr float ON_CALL = -1.0f;
    float RevealAfter = ON_CALL; ///< Seconds of real time from each enable; ON_CALL waits for Reveal.

    void Reveal();

private:
    void Created() override;
    void Enabled() override;

    Engine::Ref<Torvelin::TorvelinButton> _button;
    Engine::Tween _wait;
};

} // namespace Content::Ui
