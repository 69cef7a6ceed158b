#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/progression/keys/CrateTypes.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Game {

class KeyImageLibrary;

/// The control behind a pay-with-keys button: it shows the keys held over the price, and takes them on a buy.
class BuyerKey final : public Engine::Component {
public:
    Engine::Signal<> OnBuySuccesAction; ///< For code; after OnBuySuccess.
    Engine::Signal<> OnBuySuccess;
    Engine::Ref<Engine::TextBlock> CostText;
    bool HasFixedCost = false; ///< Takes the next two as its price when it starts.
    int FixedCost = 1;
    CrateTypes FixedType = CrateTypes::Bronze;
    Engine::Signal<> OnCanAfford;
    Engine::Signal<> OnCannotAfford;
    KeyImageLibrary* ImageLibrary = nullptr;
    Engine::Ref<Engine::UiBlock2D> KeyImage;

    void SetCost(int cost, CrateTypes crateType);
    /// Even a price of 0 needs a key.
    bool CanAfford() const;
    void AttemptToBuy();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void UpdateText();
    void UpdateState();

    int _cost = 0;
    CrateTypes _crateType = CrateTypes::Bronze;
};

} // namespace Game
