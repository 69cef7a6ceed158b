#pragma once

#include "engine/save/SavedState.h"
#include "torvelin/services/Singletons.h"

namespace Game {

/// The last player level whose reward was paid. It is saved at the end of the frame that pays, with the balances, so
/// that a crash loses both or neither. A save without it starts at the player's level, so create it before any XP can
/// be gained.
class PaidLevelRecord final : public Torvelin::TorvelinSingletonPersistent<PaidLevelRecord> {
public:
    static constexpr std::string_view SAVE_KEY = "LatestPaidLevel";

    int Level = 1;

    void SetLevel(int level);
    void Save() const;

private:
    void Created() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;
    void Destroyed() override { Save(); }

    Engine::SavedState _unsaved{[this] { Save(); }};
};

} // namespace Game
