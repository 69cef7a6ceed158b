#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

class RefValue;

/// Shows a shared float as a percentage in the text block on its object.
class PercentageText final : public Engine::Component {
public:
    RefValue* Reference = nullptr; ///< A FloatRef in 0..100, or a Float01Ref.
    int DecimalPlaces = 0;

    void UpdateText();
    /// An authoring check.
    bool ValidateReference() const;

private:
    void Enabled() override;
    void Disabled() override;
};

/// One shared number of a RefValueText, with the words round it.
struct RefValueTextElement {
    std::string Prefix{};
    RefValue* Reference = nullptr; ///< An IntRef or a FloatRef.
    int DecimalCount = 1;          ///< Of a FloatRef.
    std::string Suffix{};
    bool AutoUpdate = false; ///< Follows the value's changes.

    std::string GetString() const;
};

/// Shows shared numbers, one after the other, in the text block on its object.
class RefValueText final : public Engine::Component {
public:
    std::vector<RefValueTextElement> Elements;

    void UpdateText();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
};

} // namespace Torvelin
