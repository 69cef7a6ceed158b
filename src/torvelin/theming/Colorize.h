#pragma once

#include "engine/scene/Component.h"
#include "torvelin/theming/TorvelinColors.h"

namespace Engine {
class UiBlock;
}

namespace Torvelin {

/// Tints a block in a shade of a theme colour.
class UIColorize final : public Engine::Component {
public:
    Engine::Ref<Engine::UiBlock> ColorImage; ///< The block on its own object when empty.
    bool IgnoreGroup = false;
    Engine::Color UiColor = TorvelinColors::Blue;
    float Shade = 0.0f;

    void ApplyColor();

private:
    void Enabled() override { ApplyColor(); }
};

/// Gives the gradient of the block on its object a shade of a theme colour.
class UiColorizeGradient final : public Engine::Component {
public:
    Engine::Color UiColor = TorvelinColors::Blue;
    bool IgnoreGroup = false;
    float Shade = -2.0f;
    float Alpha = 1.0f;

    void ApplyColors();
};

/// Hands one theme colour to the two kinds above on and below its object, but for those that a nested group owns.
class UiColorizeGroup final : public Engine::Component {
public:
    Engine::Color UiColor = TorvelinColors::Blue;

    void GetChildGroups();
    void ApplyColors();

private:
    void Created() override { GetChildGroups(); }
    void Started() override { ApplyColors(); }

    bool IsOwnedByChildGroup(const Engine::Component& component) const;
    template <class Colorizer>
    void Recolor(void (Colorizer::*apply)());

    std::vector<Engine::Ref<UiColorizeGroup>> _children;
};

} // namespace Torvelin
