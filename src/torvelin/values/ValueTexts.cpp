/*
 * Writes shared numbers into text blocks and rewrites them as they change. Both components draw
 * once on being enabled, because the signal reports only later changes, and disconnect on being
 * disabled. A change of one followed element makes RefValueText read all its elements again.
 */
#include "torvelin/values/ValueTexts.h"

#include "engine/core/Log.h"
#include "engine/ui/TextBlock.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

namespace {

/// As "12.5%" or "1,250%".
std::string FormatPercent(float percent, int decimals)
{
    constexpr int GROUP = 3;
    std::string text = FormatFixed(percent, decimals) + "%";
    // Infinity and NaN have no digits to group.
    if (std::isfinite(percent)) {
        const int firstDigit = text.front() == '-' ? 1 : 0;
        // Works from right to left, so an inserted comma never shifts a place still to come:
        // "1250000%" takes commas at 4 and then at 1, giving "1,250,000%". In "-250%" the first
        // place is 1, the same as firstDigit, so no comma follows the sign.
        for (int at = static_cast<int>(text.find_first_of(".%")) - GROUP; at > firstDigit; at -= GROUP) {
            text.insert(at, 1, ',');
        }
    }
    return text;
}

} // namespace

void PercentageText::Enabled()
{
    Require(Reference, "Reference").OnValueChanged.Connect(*this, &PercentageText::UpdateText);
    UpdateText();
}

void PercentageText::Disabled()
{
    if (Reference) {
        Reference->OnValueChanged.Disconnect(*this);
    }
}

void PercentageText::UpdateText()
{
    float percent = 0.0f;
    if (const auto* number = dynamic_cast<const FloatRef*>(Reference)) {
        percent = number->Value();
    } else if (const auto* fraction = dynamic_cast<const Float01Ref*>(Reference)) {
        percent = fraction->Value() * 100.0f;
    } else {
        Log::Error("RefValue " + Require(Reference, "Reference").AssetName + " is not a valid type for PercentageText",
                   &GetObject());
    }
    GetComponent<TextBlock>()->SetText(FormatPercent(percent, DecimalPlaces));
}

bool PercentageText::ValidateReference() const { return dynamic_cast<const FloatRefBase*>(Reference) != nullptr; }

std::string RefValueTextElement::GetString() const
{
    if (const auto* number = dynamic_cast<const FloatRef*>(Reference)) {
        return Prefix + FormatFixed(number->Value(), DecimalCount) + Suffix;
    }
    // The cast gives null for a missing Reference and for any other kind alike, a Float01Ref
    // included.
    const IntRef& whole = Require(dynamic_cast<const IntRef*>(Reference), "an IntRef or a FloatRef");
    return Prefix + std::to_string(whole.Value()) + Suffix;
}

void RefValueText::Enabled()
{
    for (const RefValueTextElement& element : Elements) {
        if (element.AutoUpdate) {
            Require(element.Reference, "Reference").OnValueChanged.Connect(*this, &RefValueText::UpdateText);
        }
    }
    UpdateText();
}

// Elements without AutoUpdate have no connection, so this draw picks up what they became since
// Enabled.
void RefValueText::Started() { UpdateText(); }

void RefValueText::Disabled()
{
    for (const RefValueTextElement& element : Elements) {
        // AutoUpdate is not asked here, so an element that lost the flag while enabled is
        // disconnected too.
        if (element.Reference) {
            element.Reference->OnValueChanged.Disconnect(*this);
        }
    }
}

void RefValueText::UpdateText()
{
    std::string text;
    for (const RefValueTextElement& element : Elements) {
        text += element.GetString();
    }
    GetComponent<TextBlock>()->SetText(text);
}

} // namespace Torvelin
