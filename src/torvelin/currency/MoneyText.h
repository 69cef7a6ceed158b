#pragma once

#include "engine/scene/Component.h"
#include "torvelin/currency/CurrencyType.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {

/// Shows the coin or the gem balance, and while it is enabled offers itself as the target of flying icons.
class MoneyText final : public Engine::Component {
public:
    Engine::Ref<Engine::TextBlock> Text;
    CurrencyType Type = CurrencyType::Coin;

    void UpdateText();

private:
    void Created() override;
    void Enabled() override;
    void Started() override { BalanceChanged(); }
    void Disabled() override;

    void BalanceChanged();

    int _visualValue = 0;
};

} // namespace Torvelin
