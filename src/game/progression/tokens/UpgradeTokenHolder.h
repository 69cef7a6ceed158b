#pragma once

#include "engine/core/Signal.h"
#include "engine/save/SavedState.h"
#include "engine/scene/Component.h"

namespace Game {

class UpgradeToken;

/// The player's count of one token kind, saved at the end of the frame that changes it. It may go below 0: spenders
/// check first.
class UpgradeTokenHolder final : public Engine::Component {
public:
    /// After every write, also of the same amount.
    Engine::Signal<> OnAmountChanged;
    UpgradeToken* Token = nullptr;

    int CurrentAmount() const { return _currentAmount; }
    void SetAmount(int amount);
    void AddAmount(int amount);
    void Save() const;

private:
    void Created() override;
    void Destroyed() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;

    std::string SaveKey() const;

    int _currentAmount = 0;
    Engine::SavedState _unsaved{[this] { Save(); }};
};

} // namespace Game
