/*
 * Shows one balance as text. The change signal is connected once, at creation, while the place in
 * the list of active texts is taken and given up with enabling and disabling.
 */
#include "torvelin/currency/MoneyText.h"

#include "engine/ui/TextBlock.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/formats/MoneyFormat.h"

using namespace Engine;

namespace Torvelin {

void MoneyText::Created()
{
    // Null for a currency that has no change signal; such a text is left unconnected.
    if (Signal<bool>* changed = BalanceManager::ChangeSignalOf(Type)) {
        changed->Connect(*this, &MoneyText::BalanceChanged);
    }
}

void MoneyText::Enabled()
{
    if (BalanceManager::TextList* texts = BalanceManager::ActiveTextsOf(Type)) {
        texts->push_back(GetTransform());
    }
    _visualValue = BalanceManager::BalanceOf(Type);
    UpdateText();
}

void MoneyText::Disabled()
{
    if (BalanceManager::TextList* texts = BalanceManager::ActiveTextsOf(Type)) {
        std::erase(*texts, Ref(GetTransform()));
    }
}

void MoneyText::BalanceChanged()
{
    const int balance = BalanceManager::BalanceOf(Type);
    // The exchange stores the new balance and yields the old one: 50 then 60 rewrites the text, 60
    // then 60 does not.
    if (std::exchange(_visualValue, balance) != balance) {
        UpdateText();
    }
}

void MoneyText::UpdateText() { Text->SetText(MoneyFormat::DefaultWithoutIcon(_visualValue)); }

} // namespace Torvelin
