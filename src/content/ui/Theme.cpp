/*
 * Fills one shared UiTheme from data/theme.json and hands it out by const reference. Tables pair
 * each JSON key with a pointer to the member it fills, so a few small loops read every group and
 * no field needs code of its own. The Builder's widgets take colours and sizes out of Theme()
 * while they are being built, so LoadTheme has to run before the first of them.
 */
#include "content/ui/Theme.h"

#include "content/files/ValueReaders.h"
#include "content/ui/Icons.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextStyle.h"

using namespace Engine;

namespace Content {

namespace {

// Only this file can write it; other code gets the const reference from Theme().
Static<UiTheme> theme;

// Every row of one table points to members of the same type T, so a Color cannot slip in among the
// swatches.
template <class T>
using Keys = std::initializer_list<std::pair<const char*, T UiTheme::*>>;

// A new Swatch member needs a row here as well, or LoadTheme leaves it unread.
constexpr Keys<Swatch> SWATCHES{
    {"Yellow", &UiTheme::Yellow}, {"Green", &UiTheme::Green},      {"Blue", &UiTheme::Blue},
    {"Grey", &UiTheme::Grey},     {"Red", &UiTheme::Red},          {"Purple", &UiTheme::Purple},
    {"Orange", &UiTheme::Orange}, {"Pink", &UiTheme::Pink},        {"Panel", &UiTheme::Panel},
    {"Card", &UiTheme::Card},     {"Backdrop", &UiTheme::Backdrop}};
constexpr Keys<Color> COLORS{
    {"Ink", &UiTheme::Ink},           {"Text", &UiTheme::Text},   {"MutedText", &UiTheme::MutedText},
    {"GoldText", &UiTheme::GoldText}, {"Well", &UiTheme::Well},   {"Dimmer", &UiTheme::Dimmer},
    {"Shadow", &UiTheme::Shadow},     {"Shine", &UiTheme::Shine}, {"Pattern", &UiTheme::Pattern}};
/// A length in pixels of the reference screen, 1242 wide, and how far a theme may take it: a touch target must stay one
/// that a finger hits, and a bar or button no more than leaves the rest of the screen within reach.
struct ThemeLength {
    const char* Key;
    float UiTheme::*Field;
    Bounds<float> Limits;
};

constexpr std::initializer_list<ThemeLength> RADII{{"Panel", &UiTheme::PanelRadius, {0, 200}},
                                                   {"Card", &UiTheme::CardRadius, {0, 200}},
                                                   {"Button", &UiTheme::ButtonRadius, {0, 200}}};
// PopupWidth may reach 1242, the full width of the reference screen, but go no further.
constexpr std::initializer_list<ThemeLength> SIZES{{"Outline", &UiTheme::Outline, {0, 30}},
                                                   {"Lip", &UiTheme::Lip, {0, 60}},
                                                   {"Gap", &UiTheme::Gap, {0, 120}},
                                                   {"Touch", &UiTheme::Touch, {60, 300}},
                                                   {"ButtonHeight", &UiTheme::ButtonHeight, {80, 400}},
                                                   {"BarHeight", &UiTheme::BarHeight, {10, 200}},
                                                   {"Dot", &UiTheme::Dot, {20, 160}},
                                                   {"TopBarHeight", &UiTheme::TopBarHeight, {100, 500}},
                                                   {"BottomBarHeight", &UiTheme::BottomBarHeight, {100, 600}},
                                                   {"PopupWidth", &UiTheme::PopupWidth, {400, 1242}},
                                                   {"PatternTile", &UiTheme::PatternTile, {40, 2000}}};
/// A label shrinks to fit its block, so a large font only crowds the screen.
constexpr std::initializer_list<ThemeLength> FONTS{
    {"Small", &UiTheme::SmallFont, {12, 300}},     {"Body", &UiTheme::BodyFont, {12, 300}},
    {"Heading", &UiTheme::HeadingFont, {12, 300}}, {"Title", &UiTheme::TitleFont, {12, 300}},
    {"Huge", &UiTheme::HugeFont, {12, 400}},       {"Smallest", &UiTheme::SmallestFont, {12, 300}}};
/// Shares of the font size.
constexpr Bounds<float> TEXT_EDGE{0.0f, 0.5f};

// The order in the file is fixed: light, main, dark. The count is tested before any tone is
// indexed, so a list of two or four tones gives a default Swatch instead of a read past the end.
Swatch ReadSwatch(const AssetNode& node)
{
    const std::vector<AssetNode> tones = node.Items();
    if (!node.Check(tones.size() == 3, "[light, main, dark]")) {
        return {};
    }
    return {tones[0].Color(), tones[1].Color(), tones[2].Color()};
}

// T is deduced from the table, and `read` turns the node under each key into a T. It may be a
// function, as for swatches, or a lambda, as for colours.
template <class T, class Read>
void ReadAll(const AssetNode& group, Keys<T> keys, Read read)
{
    for (const auto& [key, field] : keys) {
        (*theme).*field = std::invoke(read, group[key]);
    }
}

// Each length is read with the limits of its own row, so a new size brings its range along in the
// table.
void ReadLengths(const AssetNode& group, std::initializer_list<ThemeLength> lengths)
{
    for (const ThemeLength& length : lengths) {
        (*theme).*length.Field = ReadFloat(group[length.Key], length.Limits);
    }
}

} // namespace

const UiTheme& Theme() { return *theme; }

void LoadTheme(AssetLoader& loader)
{
    loader.ReadFile("data/theme.json", [](const AssetNode& root) {
        ReadAll(root["Swatches"], SWATCHES, ReadSwatch);
        ReadAll(root["Colors"], COLORS, [](const AssetNode& node) { return node.Color(); });
        ReadLengths(root["Radii"], RADII);
        ReadLengths(root["Sizes"], SIZES);
        ReadLengths(root["Fonts"], FONTS);
        // At the upper limit of 0.5, a font of 60 would get an outline 30 wide.
        theme->TextOutline = ReadFloat(root["TextOutline"], TEXT_EDGE);
        theme->TextDrop = ReadFloat(root["TextDrop"], TEXT_EDGE);
        theme->PatternDrift = root["PatternDrift"].Vector2();

        InlineSprites::Set(0, &Icons::Coin.Get());
        InlineSprites::Set(1, &Icons::Gem.Get());
    });
}

} // namespace Content
