#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/save/SavedState.h"
#include "engine/scene/Component.h"
#include "torvelin/currency/CurrencyType.h"

namespace Torvelin {

/// The player's coins and gems. They are static; the component loads them when it is created and saves them when it is
/// disabled, so every scene that pays or spends holds one. Once loaded, every change is also saved at the end of its
/// frame. Disabling it also drops every subscriber.
class BalanceManager final : public Engine::Component {
public:
    using TextList = std::vector<Engine::Ref<Engine::Transform>>;

    static constexpr std::string_view COIN_BALANCE_SAVE_KEY = "Balance_Money";
    static constexpr std::string_view GEM_BALANCE_SAVE_KEY = "Balance_Gems";

    // Fire after every change. The argument asks for an animation, and is always false.
    static inline Engine::Static<Engine::Signal<bool>> OnCoinBalanceChange;
    static inline Engine::Static<Engine::Signal<bool>> OnGemBalanceChange;
    // The balance labels now shown, oldest first.
    static inline Engine::Static<TextList> ActiveCoinBalanceTexts;
    static inline Engine::Static<TextList> ActiveGemBalanceTexts;

    static int CurrentCoinBalance() { return *_coinBalance; }
    static int CurrentGemBalance() { return *_gemBalance; }
    // These two tell nobody.
    static void SetCurrentCoinBalance(int amount);
    static void SetCurrentGemBalance(int amount);

    /// 0 for a currency that is no balance.
    static int BalanceOf(CurrencyType type);
    // Null for a currency that is no balance.
    static Engine::Signal<bool>* ChangeSignalOf(CurrencyType type);
    static TextList* ActiveTextsOf(CurrencyType type);

    /// A negative amount spends, below zero too: ask CanAfford first. Stops at the int limits.
    static void AddToBalance(int amount, CurrencyType type);
    /// False for a currency that is no balance.
    static bool CanAfford(int price, CurrencyType type);
    // The label shown last, which flying icons aim at; empty without one.
    static Engine::Ref<Engine::Transform> ActiveCoinBalanceText();
    static Engine::Ref<Engine::Transform> ActiveGemBalanceText();

    static void SetBalance(int amount, CurrencyType type);
    void Load();
    static void Save();

private:
    void Created() override;
    void Disabled() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;

    static int* StorageOf(CurrencyType type);
    /// Only balances that some component has loaded: before that they are not the player's.
    static void SaveLoadedBalances();

    static inline Engine::Static<int> _coinBalance;
    static inline Engine::Static<int> _gemBalance;
    static inline Engine::Static<bool> _isLoaded;
    static inline Engine::Static<Engine::StaticSavedState<&BalanceManager::SaveLoadedBalances>> _unsaved;
};

} // namespace Torvelin
