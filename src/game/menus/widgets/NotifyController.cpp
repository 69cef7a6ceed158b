/*
 * Connects to every flag of both lists while enabled, and on any change works out both dots afresh
 * from all the flags, so no count of set flags has to be kept in step. Disabled undoes exactly the
 * connections that Enabled made.
 */
#include "game/menus/widgets/NotifyController.h"

#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

using namespace Torvelin;

namespace Game {

void NotifyController::Enabled()
{
    for (const auto* flags : {&RedDotRefs, &PinkDotRefs}) {
        for (BoolRef* flag : *flags) {
            flag->OnValueChanged.Connect(*this, &NotifyController::Refresh);
        }
    }
    // The flags may have changed while it was hidden.
    Refresh();
}

void NotifyController::Disabled()
{
    for (const auto* flags : {&RedDotRefs, &PinkDotRefs}) {
        for (BoolRef* flag : *flags) {
            flag->OnValueChanged.Disconnect(*this, &NotifyController::Refresh);
        }
    }
}

void NotifyController::Refresh()
{
    // An empty list counts as not set, so with no flags wired both dots stay hidden.
    const bool isRed = std::ranges::any_of(RedDotRefs, &BoolRef::Value);
    RedDot->SetActive(isRed);
    PinkDot->SetActive(!isRed && std::ranges::any_of(PinkDotRefs, &BoolRef::Value));
}

} // namespace Game
