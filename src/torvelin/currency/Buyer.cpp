/*
 * Tracks whether the balance covers a cost and takes the payment on request. A balance signal, a
 * new cost or another currency leads to UpdateState, which fires OnCanAfford or OnCannotAfford
 * even when the answer is unchanged. AttemptToBuy checks the balance again rather than using the
 * stored answer, pays, and then reports success.
 */
#include "torvelin/currency/Buyer.h"

#include "engine/ui/TextBlock.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/formats/MoneyFormat.h"

using namespace Engine;

namespace Torvelin {

void Buyer::Enabled()
{
    RegisterListeners();
    UpdateState();
}

void Buyer::Started()
{
    if (HasFixedCost) {
        SetCost(FixedCost);
    }
    UpdateState();
}

void Buyer::SetCost(int cost)
{
    _cost = cost;
    CostText->SetText(cost == MAX_INT ? "MAX" : MoneyFormat::DefaultWithoutIcon(cost));
    UpdateState();
}

void Buyer::SetCurrencyType(Torvelin::CurrencyType type)
{
    // Must come before CurrencyType changes, because the signal to leave is looked up by it.
    UnregisterListeners();
    CurrencyType = type;
    // Looked up for a disabled buyer too, so an unsupported currency throws here.
    Signal<bool>& changed = BalanceChangeSignal();
    // A disabled buyer subscribes when it is enabled.
    if (IsActiveAndEnabled()) {
        changed.Connect(*this, &Buyer::UpdateState);
    }
    UpdateState();
}

bool Buyer::CanAfford() const { return BalanceManager::CanAfford(_cost, CurrencyType); }

void Buyer::AttemptToBuy()
{
    if (!CanAfford()) {
        return;
    }
    // Payment comes before the success events, so their handlers see the reduced balance: 50 with
    // a cost of 30 adds -30 and leaves 20.
    BalanceManager::AddToBalance(SaturatingSubtract(0, _cost), CurrencyType);
    OnBuySuccess.Invoke();
    OnBuySuccesAction.Invoke();
}

void Buyer::UpdateState(bool /*animate*/)
{
    _canAfford = CanAfford();
    (_canAfford ? OnCanAfford : OnCannotAfford).Invoke();
}

void Buyer::RegisterListeners() { BalanceChangeSignal().Connect(*this, &Buyer::UpdateState); }

void Buyer::UnregisterListeners() { BalanceChangeSignal().Disconnect(*this, &Buyer::UpdateState); }

Signal<bool>& Buyer::BalanceChangeSignal() const
{
    Signal<bool>* signal = BalanceManager::ChangeSignalOf(CurrencyType);
    if (signal == nullptr) {
        throw std::out_of_range("A Buyer takes only coins or gems");
    }
    return *signal;
}

} // namespace Torvelin
