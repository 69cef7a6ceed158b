#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Pays what is still pending when the player leaves the menu or the application.
class StoreRewardOnAppQuitController final : public Engine::Component {
public:
    void TryPay();

    /// Ahead of everything that saves or goes at those moments, or the payment would be lost.
    int Order() const override { return -1000; }

private:
    void Created() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;
    void Quitting() override { TryPay(); }
    void Destroyed() override { TryPay(); }
};

} // namespace Game
