#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "torvelin/currency/CurrencyType.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {

/// What stands behind a price button: it shows the price, tells whether that is affordable, and takes it.
/// With a currency other than coins or gems, enabling, disabling and SetCurrencyType throw std::out_of_range.
class Buyer final : public Engine::Component {
public:
    Engine::Signal<> OnBuySuccesAction; ///< For the code that owns the button; fires after OnBuySuccess.
    Engine::Signal<> OnBuySuccess;
    Engine::Ref<Engine::TextBlock> CostText;
    bool HasFixedCost = false; ///< Takes FixedCost as its price when it starts.
    int FixedCost = 500;
    // One of these two fires at every evaluation, not only when the answer changes.
    Engine::Signal<> OnCanAfford;
    Engine::Signal<> OnCannotAfford;
    Torvelin::CurrencyType CurrencyType = Torvelin::CurrencyType::Coin;

    /// The largest int shows as "MAX".
    void SetCost(int cost);
    void SetCurrencyType(Torvelin::CurrencyType type);
    bool CanAfford() const;
    /// Does nothing when the price is not affordable.
    void AttemptToBuy();
    void UpdateState(bool animate = false);
    void RegisterListeners();
    void UnregisterListeners();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override { UnregisterListeners(); }

    Engine::Signal<bool>& BalanceChangeSignal() const;

    int _cost = 0;
    bool _canAfford = false; ///< The answer of the last evaluation.
};

} // namespace Torvelin
