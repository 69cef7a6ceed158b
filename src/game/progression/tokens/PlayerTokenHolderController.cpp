/*
 * Finds the holder of a token kind and passes reads and writes on to it. Every write ends in the
 * holder's SetAmount, which notifies listeners and marks the count for saving.
 */
#include "game/progression/tokens/PlayerTokenHolderController.h"

using namespace Engine;

namespace Game {

namespace {

constexpr int RANDOM_TOKEN_AMOUNT = 10;

} // namespace

Ref<UpgradeTokenHolder> PlayerTokenHolderController::GetTokenHolder(const UpgradeToken* token) const
{
    // Compares addresses, so two token assets with equal fields are still different kinds. Empty
    // entries are skipped.
    const auto found =
        std::ranges::find_if(TokenHolders, [token](const auto& holder) { return holder && holder->Token == token; });
    return found == TokenHolders.end() ? Ref<UpgradeTokenHolder>() : *found;
}

PlayerTokenHolderController::HolderList PlayerTokenHolderController::GetOwnedTokenHolders() const
{
    // Filters a copy, so the member list keeps the holders that are at 0.
    HolderList owned = TokenHolders;
    std::erase_if(owned, [](const auto& holder) { return holder->CurrentAmount() <= 0; });
    return owned;
}

bool PlayerTokenHolderController::HaveEnoughTokens(const UpgradeToken* token, int amount) const
{
    const auto holder = GetTokenHolder(token);
    return holder && holder->CurrentAmount() >= amount;
}

void PlayerTokenHolderController::SetTokens(const UpgradeToken* token, int amount)
{
    GetTokenHolder(token)->SetAmount(amount);
}

void PlayerTokenHolderController::AddTokens(const UpgradeToken* token, int amount)
{
    GetTokenHolder(token)->AddAmount(amount);
}

void PlayerTokenHolderController::SpendTokens(const UpgradeToken* token, int amount)
{
    // Spending 5 of 3 stores -2: the subtraction does not stop at 0.
    SetTokens(token, SaturatingSubtract(GetTokenHolder(token)->CurrentAmount(), amount));
}

void PlayerTokenHolderController::AddRandomToken()
{
    AddTokens(Require(TokenLibrary, "token library").GetRandomToken(), RANDOM_TOKEN_AMOUNT);
}

} // namespace Game
