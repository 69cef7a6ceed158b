#include "content/ui/Theme.h"

#include "content/ui/Icons.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextStyle.h"

using namespace Engine;

namespace Content {

namespace {

Static<UiTheme> theme;

template <class T>
using Keys = std::initializer_list<std::pair<const char*, T UiTheme::*>>;

constexpr Keys<Swatch> SWATCHES{
    {"Yellow", &UiTheme::Yellow}, {"Green", &UiTheme::Green},      {"Blue", &UiTheme::Blue},
    {"Grey", &UiTheme::Grey},     {"Red", &UiTheme::Red},          {"Purple", &UiTheme::Purple},
    {"Orange", &UiTheme::Orange}, {"Pink", &UiTheme::Pink},        {"Panel", &UiTheme::Panel},
    {"Card", &UiTheme::Card},     {"Backdrop", &UiTheme::Backdrop}};
constexpr Keys<Color> COLORS{
    {"Ink", &UiTheme::Ink},           {"Text", &UiTheme::Text},   {"MutedText", &UiTheme::MutedText},
    {"GoldText", &UiTheme::GoldText}, {"Well", &UiTheme::Well},   {"Dimmer", &UiTheme::Dimmer},
    {"Shadow", &UiTheme::Shadow},     {"Shine", &UiTheme::Shine}, {"Pattern", &UiTheme::Pattern}};
constexpr Keys<float> RADII{
    {"Panel", &UiTheme::PanelRadius}, {"Card", &UiTheme::CardRadius}, {"Button", &UiTheme::ButtonRadius}};
constexpr Keys<float> SIZES{{"Outline", &UiTheme::Outline},
                            {"Lip", &UiTheme::Lip},
                            {"Gap", &UiTheme::Gap},
                            {"Touch", &UiTheme::Touch},
                            {"ButtonHeight", &UiTheme::ButtonHeight},
                            {"BarHeight", &UiTheme::BarHeight},
                            {"Dot", &UiTheme::Dot},
                            {"TopBarHeight", &UiTheme::TopBarHeight},
                            {"BottomBarHeight", &UiTheme::BottomBarHeight},
                            {"PopupWidth", &UiTheme::PopupWidth},
                            {"PatternTile", &UiTheme::PatternTile}};
constexpr Keys<float> FONTS{{"Small", &UiTheme::SmallFont},     {"Body", &UiTheme::BodyFont},
                            {"Heading", &UiTheme::HeadingFont}, {"Title", &UiTheme::TitleFont},
                            {"Huge", &UiTheme::HugeFont},       {"Smallest", &UiTheme::SmallestFont}};

Swatch ReadSwatch(const AssetNode& node)
{
    const std::vector<AssetNode> tones = node.Items();
    if (!node.Check(tones.size() == 3, "[light, main, dark]")) {
        return {};
    }
    return {tones[0].Color(), tones[1].Color(), tones[2].Color()};
}

template <class T, class Read>
void ReadAll(const AssetNode& group, Keys<T> keys, Read read)
{
    for (const auto& [key, field] : keys) {
        (*theme).*field = std::invoke(read, group[key]);
    }
}

} // namespace

const UiTheme& Theme() { return *theme; }

void LoadTheme(AssetLoader& loader)
{
    loader.ReadFile("data/theme.json", [](const AssetNode& root) {
        ReadAll(root["Swatches"], SWATCHES, ReadSwatch);
        ReadAll(root["Colors"], COLORS, [](const AssetNode& node) { return node.Color(); });
        ReadAll(root["Radii"], RADII, &AssetNode::PositiveFloat);
        ReadAll(root["Sizes"], SIZES, &AssetNode::PositiveFloat);
        ReadAll(root["Fonts"], FONTS, &AssetNode::PositiveFloat);
        theme->TextOutline = root["TextOutline"].PositiveFloat();
        theme->TextDrop = root["TextDrop"].FloatIn(0.0f);
        theme->PatternDrift = root["PatternDrift"].Vector2();

        InlineSprites::Set(0, &Icons::Coin.Get());
        InlineSprites::Set(1, &Icons::Gem.Get());
    });
}

} // namespace Content
