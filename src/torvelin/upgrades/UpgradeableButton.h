#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {

class Buyer;
class UpgradableSo;

/// Shows an upgradable and its price. Wire its buyer's OnBuySuccess to BuySuccessful.
class UpgradeableButton final : public Engine::Component {
public:
    enum class TextType { Level, Value };

    /// A label and the words round its number.
    struct CostTextDetail {
        std::string Prefix;
        std::string Suffix;
        Engine::Ref<Engine::TextBlock> Text;

        void SetText(std::string_view text) const;
    };

    /// A label that shows the level or the value.
    struct CurrentValueTextDetail : CostTextDetail {
        TextType Type = TextType::Level;
    };

    UpgradableSo* UpgradeData = nullptr;
    Engine::Ref<Buyer> BuyController;
    Engine::Ref<Engine::UiBlock2D> IconImage;
    Engine::Ref<Engine::TextBlock> NameText;
    CurrentValueTextDetail CurrentValueText;

    void UpdateUi();
    void ApplyVisuals();
    std::string GetValueText() const;
    void BuySuccessful();

private:
    void Created() override;
    void Enabled() override { UpdateUi(); }
    void Started() override { ApplyVisuals(); }
    void Quitting() override;

    UpgradableSo& Data() const;
};

} // namespace Torvelin
