/*
 * Keeps one token count in step with the save store: creation loads it, each write marks it for
 * saving, and losing focus, pausing or destruction saves at once.
 */
#include "game/progression/tokens/UpgradeTokenHolder.h"

#include "engine/save/SaveStore.h"
#include "game/progression/tokens/UpgradeToken.h"

using namespace Engine;

namespace Game {

void UpgradeTokenHolder::SetAmount(int amount)
{
    _currentAmount = amount;
    _unsaved.MarkChanged();
    // Comes last, so listeners that read CurrentAmount get the new amount.
    OnAmountChanged.Invoke();
}

void UpgradeTokenHolder::AddAmount(int amount) { SetAmount(SaturatingAdd(_currentAmount, amount)); }

void UpgradeTokenHolder::Save() const { SaveStore::Save(SaveKey(), _currentAmount); }

void UpgradeTokenHolder::Created()
{
    const std::string key = SaveKey();
    // Without a saved entry the amount stays at its default and no signal is sent.
    if (SaveStore::Exists(key)) {
        SetAmount(SaveStore::Load(key, 0));
    }
}

void UpgradeTokenHolder::Destroyed() { Save(); }

void UpgradeTokenHolder::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        Save();
    }
}

void UpgradeTokenHolder::PauseChanged(bool isPaused)
{
    if (isPaused) {
        Save();
    }
}

std::string UpgradeTokenHolder::SaveKey() const
{
    return Format("player_{0}_amount", Require(Token, "upgrade token").TypeID);
}

} // namespace Game
