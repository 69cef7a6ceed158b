#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {
class AssetLoader;
}

namespace Content {

/// Three tones of one colour: a face fades from Light to Main, above a Dark lip.
struct Swatch {
    Engine::Color Light;
    Engine::Color Main;
    Engine::Color Dark;
};

/// Every colour, radius and size of the screens: assets/data/theme.json. Lengths are UI units.
struct UiTheme {
    // Buttons are yellow for the main action, green to claim, blue otherwise and grey when off. The rarities run grey,
    // green, blue, purple, orange.
    Swatch Yellow, Green, Blue, Grey, Red, Purple, Orange, Pink;
    Swatch Panel, Card, Backdrop;

    Engine::Color Ink; ///< Outlines.
    Engine::Color Text, MutedText, GoldText;
    Engine::Color Well, Dimmer, Shadow, Shine, Pattern;

    float PanelRadius, CardRadius, ButtonRadius;
    float Outline, Lip, Gap;
    float Touch; ///< The side of the smallest button.
    float ButtonHeight, BarHeight, Dot, TopBarHeight, BottomBarHeight, PopupWidth, PatternTile;

    float SmallFont, BodyFont, HeadingFont, TitleFont, HugeFont;
    float SmallestFont;           ///< What a text may shrink to.
    float TextOutline, TextDrop;  ///< Ems.
    Engine::Vector2 PatternDrift; ///< Tiles a second.
};

const UiTheme& Theme();
/// After the sprites, since it also names those that texts show inline: 0 is the coin, 1 the gem.
void LoadTheme(Engine::AssetLoader& loader);

} // namespace Content
