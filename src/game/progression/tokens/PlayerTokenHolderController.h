#pragma once

#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "torvelin/services/Singletons.h"

namespace Game {

/// The way to the player's upgrade tokens. Changing a kind that has no holder throws a MissingObjectError.
class PlayerTokenHolderController final : public Torvelin::TorvelinSingletonPersistent<PlayerTokenHolderController> {
public:
    using HolderList = std::vector<Engine::Ref<UpgradeTokenHolder>>;

    UpgradeTokenLibrary* TokenLibrary = nullptr;
    HolderList TokenHolders; ///< One for each kind, on or under this object so that they live as long.

    const HolderList& GetTokenHolders() const { return TokenHolders; }
    /// Empty for a kind without one.
    Engine::Ref<UpgradeTokenHolder> GetTokenHolder(const UpgradeToken* token) const;
    /// Those that hold more than 0.
    HolderList GetOwnedTokenHolders() const;
    /// False for a kind without a holder.
    bool HaveEnoughTokens(const UpgradeToken* token, int amount) const;

    void SetTokens(const UpgradeToken* token, int amount);
    void AddTokens(const UpgradeToken* token, int amount);
    /// Does not check that there are enough.
    void SpendTokens(const UpgradeToken* token, int amount);
    /// Ten of one random kind.
    void AddRandomToken();
};

} // namespace Game
