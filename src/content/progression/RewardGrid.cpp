/*
 * Shows a list of rewards as a grid with one card for each. Add lays out an empty grid and
 * prepares the card templates; Show clears the grid and fills it again, choosing each card by the
 * reward's class or kind. The grid keeps no rewards itself, so Show can be called again with
 * another list.
 */
#include "content/progression/RewardGrid.h"

#include "engine/ui/ItemView.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisuals.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

// The gap grows with the cards: a size of 200 gives a gap of 20.
constexpr float GAP_PER_CARD_SIZE = 0.1f;

// The caller must pair the template with its own Visuals class, since the card's ItemView is asked
// for exactly that type.
template <class Visuals>
Visuals& Spawn(const RewardGrid& grid, const Prefab& card)
{
    return card.Instantiate(&grid.Root.Object().GetTransform()).GetComponent<ItemView>()->GetVisuals<Visuals>();
}

void AddCardOf(const RewardGrid& grid, const LootRewardCore& reward)
{
    // Items, keys and tokens carry data that only their own class has, hence the casts. Coins and
    // gems need just the amount, so their kind is enough.
    if (const auto* item = dynamic_cast<const EquipmentReward*>(&reward)) {
        Spawn<RewardPanelEquipmentVisual>(grid, grid.Equipment).Bind(item->Equipment);
    } else if (const auto* keys = dynamic_cast<const KeyReward*>(&reward)) {
        Spawn<KeyVisual>(grid, grid.Key).Bind(keys->ChestType, keys->Amount);
    } else if (const auto* tokens = dynamic_cast<const TokenReward*>(&reward)) {
        Spawn<UpgradeTokenVisual>(grid, grid.Token).Bind(tokens->Token, tokens->Amount);
    } else if (reward.GetRewardType() == LootRewards::Coin) {
        Spawn<CoinVisual>(grid, grid.Coin).Bind(reward.Amount);
    } else if (reward.GetRewardType() == LootRewards::Gem) {
        Spawn<GemVisual>(grid, grid.Gem).Bind(reward.Amount);
    } else {
        // What is left, XP and the unlockables, has no template, so a plain card is built from the
        // reward's asset.
        const LootRewardSo& look = Require(reward.Data(), "reward asset");
        const PlainCard card = PlainCard::MakeXp(grid.Root.Group(look.Name), grid.CardSize, grid.Caption);
        card.Icon.Get<UiBlock2D>().SetImage(look.Icon);
        // XP shows its amount, such as x50, while an unlockable shows its name instead.
        const bool isXp = reward.GetRewardType() == LootRewards::Xp;
        card.Count.Get<TextBlock>().SetText(isXp ? Format("x{}", reward.Amount) : look.Name);
    }
}

} // namespace

RewardGrid RewardGrid::Add(const Ui::Builder& parent, int columns, float cardSize, CardCaption caption)
{
    return {.Root = parent.Group("Rewards").Height(Ui::FIT).AsGrid(columns, cardSize * GAP_PER_CARD_SIZE),
            .CardSize = cardSize,
            .Caption = caption,
            .Equipment = CardTemplate(CardKind::RewardPanel, cardSize, caption),
            .Coin = CardTemplate(CardKind::Coin, cardSize, caption),
            .Gem = CardTemplate(CardKind::Gem, cardSize, caption),
            .Key = CardTemplate(CardKind::Key, cardSize, caption),
            .Token = CardTemplate(CardKind::Token, cardSize, caption)};
}

void RewardGrid::Show(const RewardList& rewards) const
{
    const Transform& cards = Root.Object().GetTransform();
    // Takes the first child until none is left, which ends only because the destruction is
    // immediate. A deferred one would leave the count unchanged and the loop would never finish.
    while (cards.ChildCount() > 0) {
        cards.Child(0).GetObject().DestroyImmediately();
    }
    // The cards keep the order of the list, and equal rewards are not merged: two coin rewards
    // give two cards.
    for (const auto& reward : rewards) {
        AddCardOf(*this, *reward);
    }
}

} // namespace Content
