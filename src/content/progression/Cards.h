#pragma once

#include "content/ui/Builder.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Prefab.h"

// The square cards that show an item or an amount. A card is drawn to fit its block, whatever size that is given then
// or later; from 150 units up its texts are easy to read.
namespace Content {

inline constexpr float NORMAL_CARD = 200.0f;
inline constexpr float LARGE_CARD = 280.0f;

/// What a card says beneath its picture. A card that shows an item just won or made names it and its rarity; a card of
/// an amount leaves the same room, so that they line up.
enum class CardCaption { None, NameAndRarity };

/// A card's root holds an ItemView with the visuals of its kind.
enum class CardKind {
    // Items; the root also holds that kind's controller.
    Forge, ///< A button.
    ForgeResult,
    ForgeSlot, ///< A button.
    InfoPanel,
    Inventory, ///< A button that opens the info panel.
    RewardPanel,
    Salvage,
    Slot, ///< A button that opens the info panel.
    // Amounts.
    Coin,
    Gem,
    Key,
    Token,
};
ENGINE_ENUM_NAMES(CardKind, Forge, ForgeResult, ForgeSlot, InfoPanel, Inventory, RewardPanel, Salvage, Slot, Coin, Gem,
                  Key, Token)

/// For lists, and for the components that make their own views.
Engine::Prefab CardTemplate(CardKind kind, float size = NORMAL_CARD, CardCaption caption = CardCaption::None);

/// One in place: `panel.CoinView = AddCard(row, CardKind::Coin);`
Ui::Builder AddCard(const Ui::Builder& parent, CardKind kind, float size = NORMAL_CARD);

/// The parts of a card without visuals, for whatever else is given: XP, tokens of a kind yet to be rolled.
struct PlainCard {
    Ui::Builder Root;
    Ui::Builder Icon;
    Ui::Builder Count; ///< An empty label.

    /// Makes `root` the card: `PlainCard::Make(row.Group("Tokens"), Icons::TokenAny)`.
    static PlainCard Make(const Ui::Builder& root, const Engine::Wanted<Engine::Sprite>& icon, float size = NORMAL_CARD,
                          CardCaption caption = CardCaption::None);
    /// Tagged, since its star alone does not say what it is.
    static PlainCard MakeXp(const Ui::Builder& root, float size = NORMAL_CARD, CardCaption caption = CardCaption::None);
};

} // namespace Content
