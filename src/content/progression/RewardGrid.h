#pragma once

#include "content/progression/Cards.h"

namespace Game {
class LootRewardCore;
}

namespace Content {

/// Room for the cards of mixed rewards, in centred lines, with a template for each kind. A panel that makes its own
/// views takes the Root as its container and the templates as they are.
struct RewardGrid {
    Ui::Builder Root; ///< As wide as its parent and as high as its lines.
    float CardSize;
    CardCaption Caption;
    Engine::Prefab Equipment;
    Engine::Prefab Coin;
    Engine::Prefab Gem;
    Engine::Prefab Key;
    Engine::Prefab Token;

    /// A line holds `columns` cards, or as many as fit, each with that caption.
    static RewardGrid Add(const Ui::Builder& parent, int columns, float cardSize = NORMAL_CARD,
                          CardCaption caption = CardCaption::None);

    /// Replaces the cards with one for each reward.
    void Show(const std::vector<std::shared_ptr<Game::LootRewardCore>>& rewards) const;
};

} // namespace Content
