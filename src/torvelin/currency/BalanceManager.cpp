/*
 * Keeps the coin and gem balances in static storage, and announces and saves their changes. Calls
 * that take a CurrencyType rest on OfCurrency, which picks the coin or gem member and yields null
 * for another currency. SetBalance writes the amount, marks it for saving and then fires the
 * signal; AddToBalance and Load go through it. The component ties loading and saving to its own
 * lifetime and to loss of focus or a pause.
 */
#include "torvelin/currency/BalanceManager.h"

#include "engine/save/SaveStore.h"

using namespace Engine;

namespace Torvelin {

namespace {

template <class T>
T* OfCurrency(CurrencyType type, Static<T>& coin, Static<T>& gem)
{
    if (type == CurrencyType::Coin) {
        return &*coin;
    }
    return type == CurrencyType::Gem ? &*gem : nullptr;
}

Ref<Transform> LastOf(const BalanceManager::TextList& texts) { return texts.empty() ? nullptr : texts.back(); }

} // namespace

int* BalanceManager::StorageOf(CurrencyType type) { return OfCurrency(type, _coinBalance, _gemBalance); }

Signal<bool>* BalanceManager::ChangeSignalOf(CurrencyType type)
{
    return OfCurrency(type, OnCoinBalanceChange, OnGemBalanceChange);
}

BalanceManager::TextList* BalanceManager::ActiveTextsOf(CurrencyType type)
{
    return OfCurrency(type, ActiveCoinBalanceTexts, ActiveGemBalanceTexts);
}

Ref<Transform> BalanceManager::ActiveCoinBalanceText() { return LastOf(*ActiveCoinBalanceTexts); }

Ref<Transform> BalanceManager::ActiveGemBalanceText() { return LastOf(*ActiveGemBalanceTexts); }

int BalanceManager::BalanceOf(CurrencyType type)
{
    const int* balance = StorageOf(type);
    return balance ? *balance : 0;
}

bool BalanceManager::CanAfford(int price, CurrencyType type)
{
    // Tests the pointer instead of using the 0 from BalanceOf, so a currency without a balance is
    // refused even at a price of 0.
    const int* balance = StorageOf(type);
    return balance && *balance >= price;
}

void BalanceManager::AddToBalance(int amount, CurrencyType type)
{
    // 2147483000 plus 1000 stops at 2147483647 instead of wrapping below zero. A currency without
    // a balance counts as 0 here, and SetBalance then ignores the result.
    SetBalance(SaturatingAdd(BalanceOf(type), amount), type);
}

void BalanceManager::SetCurrentCoinBalance(int amount)
{
    *_coinBalance = amount;
    _unsaved->MarkChanged();
}

void BalanceManager::SetCurrentGemBalance(int amount)
{
    *_gemBalance = amount;
    _unsaved->MarkChanged();
}

void BalanceManager::SetBalance(int amount, CurrencyType type)
{
    if (int* balance = StorageOf(type)) {
        *balance = amount;
        _unsaved->MarkChanged();
        // Fired after the write, so a listener such as a Buyer reads the new balance.
        ChangeSignalOf(type)->Invoke(false);
    }
}

void BalanceManager::Load()
{
    // SetBalance marks a change, but SaveLoadedBalances writes nothing until _isLoaded is set
    // after both loads, so it cannot store a half-loaded pair.
    SetBalance(SaveStore::Load(COIN_BALANCE_SAVE_KEY, 0), CurrencyType::Coin);
    SetBalance(SaveStore::Load(GEM_BALANCE_SAVE_KEY, 0), CurrencyType::Gem);
    *_isLoaded = true;
}

void BalanceManager::Save()
{
    SaveStore::Save(COIN_BALANCE_SAVE_KEY, CurrentCoinBalance());
    SaveStore::Save(GEM_BALANCE_SAVE_KEY, CurrentGemBalance());
}

void BalanceManager::SaveLoadedBalances()
{
    if (*_isLoaded) {
        Save();
    }
}

void BalanceManager::Created() { Load(); }

void BalanceManager::Disabled()
{
    OnCoinBalanceChange->Clear();
    OnGemBalanceChange->Clear();
    Save();
}

void BalanceManager::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        Save();
    }
}

void BalanceManager::PauseChanged(bool isPaused)
{
    if (isPaused) {
        Save();
    }
}

} // namespace Torvelin
